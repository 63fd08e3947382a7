// The question at start-up when an exchange file's data file lies somewhere the user would not
// expect: where it is, the file offered, and Cancel as the default.

#include "MainDlgFixture.h"

#include "ui/app/ImportDataFileQuestion.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace goalvane;
using namespace goalvane::test;

TEST(ImportDataFileQuestion, ADataFileFoundElsewhereIsOfferedWithCancelAsTheDefault) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    DataOps saved(nullptr);
    ASSERT_TRUE(saved.save(folder + "OTHER.STK", true));
    DataFileSearch search;
    search.tried = {folder + "OTHER.STK"};
    search.found = folder + "OTHER.STK";

    for (const bool import : {false, true}) {
        QString text, defaultButton;
        QStringList buttons;
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            saveScreenshot(*box, QStringLiteral("import_data_file_elsewhere"));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == (import ? QStringLiteral("Import into OTHER.STK") : QStringLiteral("Cancel")))
                    b->click();
        });
        const std::optional<std::string> chosen =
            askImportDataFile("/tmp/in/cup.lgx", folder + "OTHER.STK", search, "/home/me/soccer.stk");
        EXPECT_EQ(chosen, import ? std::optional<std::string>(folder + "OTHER.STK") : std::nullopt);
        EXPECT_TRUE(text.startsWith(QString::fromStdString("The exchange file /tmp/in/cup.lgx names the data file " +
                                                           folder + "OTHER.STK, which is " + folder +
                                                           "OTHER.STK: not in the exchange file's folder")))
            << text.toStdString();
        EXPECT_EQ(defaultButton, QStringLiteral("Cancel"));
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Choose..."),
                                        QStringLiteral("Import into OTHER.STK")}));
    }
}
