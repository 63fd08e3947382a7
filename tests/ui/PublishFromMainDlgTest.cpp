#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "../core/publish/PageRules.h"

#include "ui/define/FileDlg.h"

#include <QDir>
#include <QPushButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Answers every folder dialog of "Publish..." while it lives: with the next of folders, or
// cancels it when none is left; counts them.
class FolderAnswers : public QObject {
public:
    // A filter on the application object sees the events of its widgets, so the chooser is caught
    // without a pointer to it, however deep in the code it is created.
    FolderAnswers() { qApp->installEventFilter(this); }
    ~FolderAnswers() override { qApp->removeEventFilter(this); }

    QStringList folders;
    int asked = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only the Show event of the object with this name counts. The name also has to be right
        // for the cast to QFileDialog below.
        if (event->type() != QEvent::Show || object->objectName() != QStringLiteral("PublishFolderChooser"))
            return false;
        ++asked;
        auto* chooser = static_cast<QFileDialog*>(object);
        const QString folder = folders.isEmpty() ? QString() : folders.takeFirst();
        // The chooser is still being shown at this point, so the answer waits for the next pass of
        // the event loop. With the chooser as context, the call is dropped if the chooser is
        // destroyed first.
        QTimer::singleShot(0, chooser, [chooser, folder] {
            if (folder.isEmpty()) chooser->reject();
            else chooseFile(chooser, folder);
        });
        // False lets the event go on to the chooser, which still has to show itself.
        return false;
    }
};

class PublishFromMainDlg : public MainDlgTest {
protected:
    // "File", then "Publish..." in the Load/Save dialog.
    void publishFromFileDialog() {
        onNextModal<FileDlg>([](FileDlg* files) {
            saveScreenshot(*files, QStringLiteral("filedlg-publish"));
            files->findChild<QPushButton*>(QStringLiteral("c839"))->click();
        });
        button(MainDlg::FileButton)->click();
    }
    // Answers the next message with OK, or first with "Other Folder..." (times over); keeps the
    // last text.
    void answerResult(int otherFolder = 0) {
        onNextModal<QMessageBox>([this, otherFolder](QMessageBox* box) {
            message = box->text();
            if (otherFolder == 0) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            answerResult(otherFolder - 1);
            box->findChild<QPushButton*>(QStringLiteral("PublishOtherFolder"))->click();
        });
    }
    // The publish folder remembered for a data file.
    std::string remembered(const std::string& dataFile = "soccer.stk") const {
        return settings->readString("PublishFolders", path(dataFile), "");
    }

    FolderAnswers answers;
    QString message;
};

TEST_F(PublishFromMainDlg, AsksForTheFolderOnceAndPublishesThereFromThenOn) {
    writeDataFile([](DataOps& db) { buildDemoLeague(db); });
    open();
    const QString first = QString::fromStdString(path("first"));
    const QString second = QString::fromStdString(path("second"));
    QDir().mkpath(first);
    QDir().mkpath(second);

    // Asked the first time; "Other Folder..." asks again and remembers the new one.
    answers.folders = {first, second};
    answerResult(1);
    publishFromFileDialog();
    EXPECT_EQ(answers.asked, 2);
    EXPECT_TRUE(QFile::exists(first + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(second + QStringLiteral("/division-first-division.html")));
    // The pages keep the rules for readers who cannot see them, the promotion places among them.
    QFile premier(second + QStringLiteral("/division-premier-division.html"));
    ASSERT_TRUE(premier.open(QIODevice::ReadOnly));
    const std::string page = premier.readAll().toStdString();
    EXPECT_EQ(pageRuleFaults(page), std::vector<std::string>{});
    EXPECT_NE(page.find("aria-label=\"promotion place\""), std::string::npos);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The league's site is in ") + second)) << message.toStdString();
    EXPECT_EQ(remembered(), second.toStdString());

    answerResult();
    publishFromFileDialog();
    EXPECT_EQ(answers.asked, 2);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The league's site is in ") + second)) << message.toStdString();
}

TEST_F(PublishFromMainDlg, AFailureSaysWhyAndCancellingTheFolderPublishesNothing) {
    writeDataFile([](DataOps& db) { buildDemoLeague(db); });
    open();
    publishFromFileDialog(); // the folder dialog cancelled
    EXPECT_EQ(answers.asked, 1);
    EXPECT_EQ(remembered(), "");

    QDir().mkpath(QString::fromStdString(path("site")));
    test::writeFile(path("site/index.html"), "the club's own page");
    settings->writeString("PublishFolders", path("soccer.stk"), path("site"));
    answerResult();
    publishFromFileDialog();
    EXPECT_TRUE(message.contains(QStringLiteral("could not be published"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("was not made by an earlier publish"))) << message.toStdString();
    QFile own(QString::fromStdString(path("site/index.html")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArrayLiteral("the club's own page"));
}

// Two data files publish into folders of their own; a publish into the folder of the other's site
// asks first, and No leaves that site as it was.
TEST_F(PublishFromMainDlg, EachDataFileHasItsFolderAndAnotherFilesSiteIsReplacedOnlyWhenAsked) {
    writeDataFile([](DataOps& db) { buildDemoLeague(db); });
    writeDataFile([](DataOps& db) { buildDemoLeague(db); }, "other.stk");
    const QString first = QString::fromStdString(path("first"));
    const QString second = QString::fromStdString(path("second"));
    QDir().mkpath(first);
    QDir().mkpath(second);
    open();
    answers.folders = {first};
    answerResult();
    publishFromFileDialog();
    EXPECT_TRUE(message.contains(QStringLiteral(" files written"))) << message.toStdString();
    dlg.reset();

    settings->writeString("Files", "LastDataFile", path("other.stk"));
    open();
    answers.folders = {second};
    answerResult();
    publishFromFileDialog(); // its own folder, asked for once
    EXPECT_EQ(answers.asked, 2);
    EXPECT_EQ(remembered(), first.toStdString());
    EXPECT_EQ(remembered("other.stk"), second.toStdString());
    EXPECT_TRUE(QFile::exists(second + QStringLiteral("/index.html")));

    // Into the first file's folder: asked; No keeps that site.
    settings->writeString("PublishFolders", path("other.stk"), first.toStdString());
    QFile index(first + QStringLiteral("/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray before = index.readAll();
    index.close();
    QString question;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        answerResult();
        box->button(QMessageBox::No)->click();
    });
    publishFromFileDialog();
    EXPECT_TRUE(question.contains(QStringLiteral("holds the site of County League in ") +
                                  QString::fromStdString(path("soccer.stk"))))
        << question.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("could not be published"))) << message.toStdString();
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), before);
    index.close();

    // Yes replaces it, and says so in good English.
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        answerResult();
        box->button(QMessageBox::Yes)->click();
    });
    publishFromFileDialog();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The league's site is in ") + first)) << message.toStdString();
}

} // namespace
