/*
 * Checks how a numeric style becomes an icon, buttons and a default button, then how messageBox()
 * builds its text from a message number and a value and returns the choice made. That call blocks
 * while the box is open, so the tests that open one register an onNextModal handler first, and the
 * handler must click a button to end the call.
 */
#include "UiTestSupport.h"

#include "ui/platform/MessageBox.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace goalvane;

TEST(MessageBoxLook, StyleValuesGiveIconButtonsAndDefault) {
    // Styles add up: 36 gives a question with Yes and No, and 36 + 256 = 292 differs only in
    // making No the default.
    const struct {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    } cases[] = {
        {16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {292, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
    };
    for (const auto& c : cases) {
        const MessageBoxLook look = messageBoxLook(c.style);
        EXPECT_EQ(look.icon, c.icon) << c.style;
        EXPECT_EQ(look.buttons, c.buttons) << c.style;
        EXPECT_EQ(look.defaultButton, c.defaultButton) << c.style;
    }
}

TEST(MessageBox, ConfirmationShowsTextCaptionAndDefaultNo) {
    QString caption, text;
    bool noIsDefault = false;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        noIsDefault = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
        saveScreenshot(*box, QStringLiteral("messagebox_1016"));
        // Yes is clicked although No is the default, so ResultYes can only come from the click.
        box->button(QMessageBox::Yes)->click();
    });
    const int result = messageBox(nullptr, 1016, StyleQuestionYesNoDefaultNo, "ABC");
    EXPECT_EQ(caption, QStringLiteral("Confirm (#1016)"));
    EXPECT_EQ(text, QStringLiteral("Are you sure you wish to delete 'ABC'?"));
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(result, ResultYes);
}

TEST(MessageBox, ValuesAreShownFromCodePage1252) {
    QString text;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    // "Café €" in code page 1252.
    const int result = messageBox(nullptr, 1016, StyleQuestionYesNo, "Caf\xE9 \x80");
    // Byte 0x80 is the euro sign in code page 1252 but a control character in Latin-1, so a
    // Latin-1 conversion would fail here.
    EXPECT_EQ(text, QStringLiteral("Are you sure you wish to delete 'Café €'?"));
    EXPECT_EQ(result, ResultNo);
}
