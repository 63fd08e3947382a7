#include "UiTestSupport.h"

#include "ui/help/HelpSearch.h"
#include "ui/help/HelpWindow.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

// Every keyword the program's windows open help at.
const char* const kKeywords[] = {
    "Introduction",
    "Main Dialog",
    "Configuration Dialog",
    "System Options Dialog",
    "Calendar Dialog",
    "League Dialog",
    "Division Dialog",
    "Team Dialog",
    "File Dialog",
    "Fixtures Dialog",
    "Match Review Dialog",
    "Team Review Dialog",
    "Fixture Scheduling Dialog",
    "Export Dialog",
    "Import Dialog",
    "Exchange Dialog",
    "Import Summary Dialog",
    "Clipboard Dialog",
    "Perm Configuration Dialog",
    "Prediction Configuration Dialog",
    "Statistics Dialog",
    "Graphical Analysis Dialog",
    "Prediction Dialog",
    "Back-test Dialog",
};

} // namespace

TEST(HelpTopics, EveryKeywordHasItsOwnTopic) {
    // An unknown keyword falls back to the contents page, so a missing topic raises no error when
    // help is opened; comparing with this page is what exposes it.
    const QUrl contents = helpTopicUrl(QStringLiteral("no such keyword"));
    EXPECT_EQ(contents, QUrl(QStringLiteral("qrc:/help/contents.html")));
    std::set<QString> topics;
    for (const char* keyword : kKeywords) {
        const QUrl topic = helpTopicUrl(QString::fromLatin1(keyword));
        EXPECT_NE(topic, contents) << keyword;
        topics.insert(topic.toString());
    }
    // The set drops duplicates: two keywords sharing a page would leave 23 topics for 24 keywords.
    EXPECT_EQ(topics.size(), std::size(kKeywords));
    EXPECT_EQ(helpTopicUrl(QStringLiteral("Main Dialog")),
              QUrl(QStringLiteral("qrc:/help/main-dialog.html")));
}

TEST(HelpTopics, EveryLinkLeadsToATopic) {
    helpTopicUrl(QString()); // makes sure the topics are registered
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    int pages = 0;
    for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
        QFile page(it.next());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        ++pages;
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.fileName().toStdString();
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            // The whole target is taken as a file name under :/help, so a link with a fragment or
            // to an outside address would fail here.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << page.fileName().toStdString() << " -> " << target.toStdString();
        }
    }
    // Pages that no keyword opens, such as the contents, make the count larger. The check also
    // fails if the loop found no pages at all.
    EXPECT_GT(pages, int(std::size(kKeywords)));
}

TEST(HelpWindow, OpensAtTheKeywordsTopic) {
    showHelp(nullptr, QStringLiteral("Main Dialog"));
    HelpWindow* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("The Main Window"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Goalvane Help - The Main Window"));
    // The topic's 730-pixel picture shows whole: the page needs no scrolling across.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->browser()->document()->size().width() > 730; }));
    EXPECT_FALSE(window->browser()->horizontalScrollBar()->isVisible());
    saveScreenshot(*window, QStringLiteral("help_main_dialog"));

    showHelp(nullptr, QStringLiteral("Calendar Dialog"));
    EXPECT_EQ(helpWindow(), window); // one help window
    EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("Calendar"));
    closeHelp();
    QApplication::processEvents(); // deletion is deferred
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(helpWindow(), nullptr);
}

TEST(HelpWindow, HelpFromAModalDialogStaysOpenAfterIt) {
    QWidget owner;
    owner.show();
    // Declared after owner, so it is destroyed first and owner does not try to delete a dialog on
    // the stack.
    QDialog dialog(&owner);
    HelpWindow* openedOn = nullptr;
    QWidget* parentWhileModal = nullptr;
    // Must be set up before exec, which blocks until the callback rejects the dialog.
    onNextModal<QDialog>([&](QDialog* modal) {
        showHelp(modal, QStringLiteral("Calendar Dialog"));
        openedOn = helpWindow();
        parentWhileModal = openedOn ? openedOn->parentWidget() : nullptr;
        modal->reject();
    });
    dialog.exec();
    ASSERT_NE(openedOn, nullptr);
    // While the dialog is modal the help window sits on it, so it takes input.
    EXPECT_EQ(parentWhileModal, &dialog);
    ASSERT_EQ(helpWindow(), openedOn);
    EXPECT_TRUE(openedOn->isVisible());
    // Handed on to the owner, the window no longer depends on the dialog's lifetime; as its child
    // it would be deleted along with it.
    EXPECT_EQ(openedOn->parentWidget(), &owner);
    closeHelp();
}

TEST(HelpSearch, FindsTheTopicsHoldingEveryWordWhateverTheirCase) {
    const auto titles = [](const QString& words) {
        QStringList found;
        for (const HelpHit& hit : searchHelp(words)) found << hit.title;
        return found;
    };
    EXPECT_TRUE(titles(QStringLiteral("  ")).isEmpty());
    EXPECT_TRUE(titles(QStringLiteral("zzqx")).isEmpty());
    const QStringList deduction = titles(QStringLiteral("POINTS deduction"));
    EXPECT_TRUE(deduction.contains(QStringLiteral("Team Definition"))) << deduction.join(u',').toStdString();
    EXPECT_FALSE(deduction.contains(QStringLiteral("Your First League"))); // it says "deductions"
    EXPECT_TRUE(titles(QStringLiteral("points Deductions")).contains(QStringLiteral("Your First League")));
    // A hit has every word: the exchange format's page holds SEPARATOR, the calendar's does not.
    const QStringList separator = titles(QStringLiteral("separator"));
    EXPECT_TRUE(separator.contains(QStringLiteral("Exchange Files")));
    EXPECT_FALSE(separator.contains(QStringLiteral("Calendar")));
}

// Words are whole words ("draw" is not found in "drawn" or "drawing"); topics holding the words
// as a phrase come first, each hit with the text around it.
TEST(HelpSearch, MatchesWholeWordsRanksPhrasesFirstAndShowsTheirContext) {
    for (const HelpHit& hit : searchHelp(QStringLiteral("drawn"))) {
        EXPECT_FALSE(hit.context.isEmpty()) << hit.title.toStdString();
        EXPECT_TRUE(hit.context.contains(QStringLiteral("drawn"), Qt::CaseInsensitive)) << hit.context.toStdString();
    }
    for (const HelpHit& hit : searchHelp(QStringLiteral("draw")))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("(?<!\\w)draw(?!\\w)"), QRegularExpression::CaseInsensitiveOption)
                        .match(hit.context)
                        .hasMatch())
            << hit.title.toStdString() << ": " << hit.context.toStdString();

    const std::vector<HelpHit> window = searchHelp(QStringLiteral("draw window"));
    ASSERT_FALSE(window.empty());
    bool phrasesEnded = false;
    for (const HelpHit& hit : window) {
        if (hit.phrases == 0) phrasesEnded = true;
        EXPECT_FALSE(phrasesEnded && hit.phrases > 0) << hit.title.toStdString() << " ranked after a page without the phrase";
        if (hit.phrases > 0) {
            EXPECT_TRUE(hit.context.contains(QStringLiteral("draw window"), Qt::CaseInsensitive)) << hit.context.toStdString();
        }
    }
    EXPECT_GT(window.front().phrases, 0);
    const QString page = searchResultsPage(QStringLiteral("draw window"), window);
    EXPECT_TRUE(page.contains(window.front().context.toHtmlEscaped()));
}

TEST(HelpWindow, ReturnInTheSearchBoxListsTheTopicsAndALinkOpensOne) {
    showHelp(nullptr, QStringLiteral("Main Dialog"));
    HelpWindow* window = helpWindow();
    ASSERT_NE(window, nullptr);
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("HelpSearch"));
    ASSERT_NE(search, nullptr);
    search->setText(QStringLiteral("nCr"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("Search: nCr"));
    const QString listed = window->browser()->toHtml();
    EXPECT_TRUE(listed.contains(QStringLiteral("qrc:/help/perms-for-beginners.html")));
    saveScreenshot(*window, QStringLiteral("help_search"));
    // Loads the listed address in the browser, as a click on the link would.
    window->browser()->setSource(QUrl(QStringLiteral("qrc:/help/perms-for-beginners.html")));
    EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("Perms For Beginners"));
    closeHelp();
}

TEST(HelpWindow, EscapeAndCtrlWCloseIt) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closers[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};
    for (const auto& closer : closers) {
        showHelp(nullptr, QStringLiteral("Main Dialog"));
        // QPointer turns null when the window is deleted, so the check below holds whether the key
        // hid the window or deleted it.
        QPointer<HelpWindow> window = helpWindow();
        ASSERT_NE(window, nullptr);
        // Shortcuts are matched against the active window, so the keys have to wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // As the user has it: the keys go to the topic text that holds the focus.
        window->browser()->setFocus();
        QTest::keyClick(window->browser(), closer.key, closer.modifiers);
        EXPECT_FALSE(window && window->isVisible())
            << QKeySequence(closer.key | closer.modifiers).toString().toStdString();
        // Runs even if the key failed, so that the second key gets a window of its own.
        closeHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
