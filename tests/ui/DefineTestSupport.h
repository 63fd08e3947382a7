#pragma once

// What the definition dialog tests share: the lines of a list box, picking one, and answering
// the field and official dialogs.

#include "UiTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <vector>

namespace goalvane::test {

inline QStringList listLines(QWidget& dialog, int id) {
    QStringList out;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("c%1").arg(id));
    for (int row = 0; row < list->count(); ++row) out.append(list->item(row)->text());
    return out;
}

inline void selectLine(QWidget& dialog, int id, const QString& text) {
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("c%1").arg(id));
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.front());
}

// Answers the next field (official) dialog: the name typed, the boxes clicked, then "Accept".
template <class Dialog> void acceptNext(const QString& name, std::vector<int> boxes = {}) {
    onNextModal<Dialog>([name, boxes](Dialog* dialog) {
        dialog->template findChild<QLineEdit*>(QStringLiteral("c803"))->setText(name);
        for (int id : boxes) dialog->template findChild<QCheckBox*>(QStringLiteral("c%1").arg(id))->click();
        dialog->command(802);
    });
}

} // namespace goalvane::test
