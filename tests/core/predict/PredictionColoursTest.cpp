/*
 * Checks which colour a played score and a predicted value get. Expected colours are read back
 * from the same database the functions use, so the tests depend on the choice of colour id and not
 * on the default colours. Inverted variants are checked alongside the plain ones.
 */
#include "predict/PredictionColours.h"

#include "league/DataOps.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(PredictionColours, ResultColourByKindOfScore) {
    DataOps db;
    // Each id gets a different colour, since equal ones would hide a mix-up between two kinds of
    // result.
    for (int id = ColourHomeWin; id <= ColourAwayWin; ++id) db.setColour(id, 0x010203u * (id - 999));
    db.setColour(ColourListBack, 0x00ABCDEF);
    struct Case {
        std::uint16_t home, away;
        int colourId;
    };
    for (const Case& c : {Case{1, 0, ColourHomeWin}, Case{7, 3, ColourHomeWin}, Case{0, 1, ColourAwayWin},
                          Case{0, 0, ColourDraw00}, Case{1, 1, ColourDraw11}, Case{2, 2, ColourDrawXX},
                          Case{9, 9, ColourDrawXX}}) {
        SCOPED_TRACE(testing::Message() << c.home << "-" << c.away);
        const std::uint32_t colour = db.getColour(c.colourId);
        EXPECT_EQ(colour, resultColour(db, c.home, c.away, false));
        // Inversion flips the three low bytes and leaves the top byte at 0.
        EXPECT_EQ(0x00FFFFFF ^ colour, resultColour(db, c.home, c.away, true));
    }
}

TEST(PredictionColours, PredictionColourFollowsTheDrawWindow) {
    DataOps db;
    db.setSetting32(SettingDrawLower, 10);
    db.setSetting32(SettingDrawUpper, 20);
    // Both bounds belong to the draw: 10 and 20 are draws, while 9 is an away win and 21 a home
    // win.
    EXPECT_EQ(db.getColour(ColourHomeWin), predictionColour(db, 21, false, true));
    EXPECT_EQ(db.getColour(ColourAwayWin), predictionColour(db, 9, false, true));
    EXPECT_EQ(db.getColour(ColourDrawXX), predictionColour(db, 10, false, true));
    EXPECT_EQ(db.getColour(ColourDrawXX), predictionColour(db, 20, false, true));
    EXPECT_EQ(invertColour(db.getColour(ColourDrawXX)), predictionColour(db, 15, true, true));
    EXPECT_EQ(db.getColour(ColourListBack), predictionColour(db, 21, true, false))
        << "disabled: never inverted";
    EXPECT_EQ(0x00FF00FFu, invertColour(0xFF00FF00u)) << "the unused top byte is cleared";
}

} // namespace
} // namespace goalvane
