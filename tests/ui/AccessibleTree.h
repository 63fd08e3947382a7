#pragma once

// What a screen reader gets of a window: the accessibility tree that Qt builds in-process.

#include "DrawnText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace goalvane::test {

// The names of every object in the tree under widget, depth first.
inline QStringList accessibleNames(QWidget& widget) {
    QStringList names;
    const auto walk = [&names](QAccessibleInterface* node, const auto& self) -> void {
        if (!node || !node->isValid()) return;
        names.append(node->text(QAccessible::Name));
        for (int i = 0; i < node->childCount(); ++i) self(node->child(i), self);
    };
    walk(QAccessible::queryAccessibleInterface(&widget), walk);
    return names;
}

// The names of a list's rows, as its list items in the tree give them. Read afresh: without a
// screen reader running, Qt does not tell the view's interface that its rows were replaced, so
// the rows it keeps from an earlier reading would be stale.
inline QStringList accessibleRowNames(QAbstractItemView& list) {
    QStringList names;
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    for (int i = 0; view && i < view->childCount(); ++i) {
        QAccessibleInterface* row = view->child(i);
        if (row && row->role() == QAccessible::ListItem) names.append(row->text(QAccessible::Name));
    }
    return names;
}

// The name of a list's row that a screen reader is told has the focus and is selected; empty when
// the two differ or there is none.
inline QString accessibleFocusedRow(QAbstractItemView& list) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* focused = view ? view->focusChild() : nullptr;
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    if (!focused || !table) return {};
    const QList<QAccessibleInterface*> selected = table->selectedCells();
    if (selected.size() != 1 || selected.first()->text(QAccessible::Name) != focused->text(QAccessible::Name))
        return {};
    return focused->text(QAccessible::Name);
}

// Every widget of the window that the program draws itself (its own classes, not Qt's) says what
// it draws: each text it draws, in its name as a screen reader hears it. Lists and their viewports
// are left out: their rows are read as rows.
inline void expectDrawnTextsHeard(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The mangled name of the widget's own class, which is one of ours when it is in our namespace.
        const std::string className = typeid(*widget).name();
        const bool drawnByUs = className.find("8goalvane") != std::string::npos;
        const bool list = qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QAbstractItemView*>(widget->parentWidget());
        if (!drawnByUs || !widget->isVisible() || list) continue;
        TextRecorder recorder(*widget, widget->size());
        widget->render(&recorder, {}, {}, QWidget::DrawWindowBackground);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        const QString heard = node ? node->text(QAccessible::Name) : QString();
        for (const DrawnText& drawn : recorder.texts) {
            const QString text = drawn.text.trimmed();
            if (text.isEmpty()) continue;
            EXPECT_TRUE(heard.contains(text)) << className << " draws \"" << text.toStdString()
                                              << "\" and is heard as \"" << heard.toStdString() << '"';
        }
    }
}

} // namespace goalvane::test
