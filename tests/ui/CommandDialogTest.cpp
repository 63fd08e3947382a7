// The shell the command dialogs share: "Cancel" ends with 2, "Help" opens the dialog's topic,
// Escape and the window's close button send the dialog's cancelling command, and run() shows it
// at a fixed size, centred over its owner.

#include "UiTestSupport.h"

#include "ui/help/HelpWindow.h"
#include "ui/platform/ControlId.h"
#include "ui/widgets/CommandDialog.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace goalvane;

namespace {

// A dialog of "Return" (ends with 1), "Cancel" and "Help" that notes each command it is sent.
class ShellDlg : public CommandDialog {
public:
    enum Control { ReturnButton = 802, CancelButton = 808, HelpButton = 887 };

    ShellDlg(QWidget* owner, int cancelId)
        : CommandDialog(owner, cancelId, QStringLiteral("Calendar Dialog")) {
        auto* layout = new QVBoxLayout(this);
        for (const auto& [id, text] : {std::pair{ReturnButton, "Return"}, std::pair{CancelButton, "Cancel"},
                                       std::pair{HelpButton, "Help"}})
            layout->addWidget(commandButton(this, id, QString::fromLatin1(text)));
    }
    void command(int id) override {
        sent.push_back(id);
        if (id == ReturnButton) done(1);
        if (id == CancelButton) cancel();
        if (id == HelpButton) help();
    }
    using CommandDialog::keepSize;

    std::vector<int> sent;
};

// Runs dialog, does action once it is up and gives the result of run().
int runWhileUp(ShellDlg& dialog, const std::function<void()>& action) {
    onNextModal<CommandDialog>([&](CommandDialog*) { action(); });
    return dialog.run();
}

TEST(CommandDialog, EscapeAndTheCloseButtonSendTheCancellingCommand) {
    for (const int cancelId : {int(ShellDlg::CancelButton), int(ShellDlg::ReturnButton)}) {
        const int result = cancelId == ShellDlg::CancelButton ? 2 : 1;
        ShellDlg byEscape(nullptr, cancelId);
        EXPECT_EQ(runWhileUp(byEscape, [&] { QTest::keyClick(&byEscape, Qt::Key_Escape); }), result);
        EXPECT_EQ(byEscape.sent, std::vector<int>{cancelId});

        ShellDlg byClose(nullptr, cancelId);
        EXPECT_EQ(runWhileUp(byClose, [&] { byClose.close(); }), result);
        EXPECT_EQ(byClose.sent, std::vector<int>{cancelId});
    }
}

TEST(CommandDialog, CancelEndsWithTwoAndHelpOpensTheTopic) {
    ShellDlg dialog(nullptr, ShellDlg::CancelButton);
    QString topicShown;
    const int result = runWhileUp(dialog, [&] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(controlName(ShellDlg::HelpButton)), Qt::LeftButton);
        if (HelpWindow* help = helpWindow()) topicShown = help->browser()->documentTitle();
        EXPECT_TRUE(dialog.isVisible()); // help leaves the dialog open
        QTest::mouseClick(dialog.findChild<QPushButton*>(controlName(ShellDlg::CancelButton)),
                          Qt::LeftButton);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(topicShown, QStringLiteral("Calendar"));
    closeHelp();
}

TEST(CommandDialog, RunsAtAKeptSizeCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();

    // Without a size of its own: the least its layout needs, kept.
    ShellDlg laidOut(&owner, ShellDlg::CancelButton);
    QSize fixedAt;
    runWhileUp(laidOut, [&] {
        if (laidOut.minimumSize() == laidOut.maximumSize()) fixedAt = laidOut.size();
        laidOut.command(ShellDlg::CancelButton);
    });
    EXPECT_EQ(fixedAt, laidOut.sizeHint());
    EXPECT_LE((laidOut.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);

    // With a size kept in advance: that size.
    ShellDlg ownSize(&owner, ShellDlg::CancelButton);
    const QSize wanted = ownSize.sizeHint() + QSize(90, 40);
    ownSize.keepSize(wanted);
    runWhileUp(ownSize, [&] {
        if (ownSize.minimumSize() == ownSize.maximumSize()) fixedAt = ownSize.size();
        ownSize.command(ShellDlg::CancelButton);
    });
    EXPECT_EQ(fixedAt, wanted);
    EXPECT_LE((ownSize.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

} // namespace
