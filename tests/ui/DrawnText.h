#pragma once

// What text a widget draws and where, before any clipping, so a test sees a text that runs past
// its column even where the column's edge hides the rest; and the long names the tests draw.

#include "TextRecorder.h"

#include "league/DataOps.h"
#include "league/FixedText.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace goalvane::test {

using DrawnText = TextRecorder::Text;

// Every text widget draws, as it paints itself.
inline std::vector<DrawnText> textDrawnBy(QWidget& widget) {
    TextRecorder recorder(widget, widget.size());
    widget.render(&recorder);
    return recorder.texts;
}

// The texts drawn on one line stand apart, each within the widget's width, and every text that
// begins as name does is name whole or its start ending in an ellipsis; true when name was drawn.
inline bool expectNameApart(const std::vector<DrawnText>& drawn, const QString& name, int width) {
    bool found = false;
    for (const DrawnText& item : drawn) {
        const bool isName = !item.text.isEmpty() && name.startsWith(item.text.left(4));
        if (!isName) continue;
        found = true;
        EXPECT_TRUE(item.text == name || item.text.endsWith(QChar(0x2026))) << item.text.toStdString();
        EXPECT_LE(item.rect.right(), width + 0.5) << item.text.toStdString();
        for (const DrawnText& other : drawn) {
            if (&other == &item || other.rect.bottom() <= item.rect.top() ||
                other.rect.top() >= item.rect.bottom())
                continue;
            const bool apart =
                other.rect.left() >= item.rect.right() - 0.5 || other.rect.right() <= item.rect.left() + 0.5;
            EXPECT_TRUE(apart) << item.text.toStdString() << " runs into " << other.text.toStdString();
        }
    }
    return found;
}

// Names of 24 characters, the most a team's name holds: one of an ordinary width and one in
// capitals, wider than most.
inline const QString kLongName = QStringLiteral("Heathcote Wanderers Town");
inline const QString kWideName = QStringLiteral("NETHERHOLT WANDERERS AFC");

inline void renameTeam(DataOps& db, std::uint32_t id, const QString& name) {
    TeamRecord team;
    ASSERT_TRUE(db.findTeam(id, team));
    setText(team.name, name.toStdString());
    ASSERT_TRUE(db.saveTeam(team));
}

} // namespace goalvane::test
