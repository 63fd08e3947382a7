// Every dialog that names a record (a team's home field and a team-name replacement included)
// refuses a name exchange files cannot carry, says why, and stays open with the name selected;
// the record keeps its old name.

#include "MainDlgFixture.h"

#include "ui/define/DivisionDlg.h"
#include "ui/define/FieldDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/OfficialDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/exchange/ExchangeDlg.h"

#include <QLineEdit>

#include <functional>
#include <memory>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// A dialog over a record named "Old", with its name edit and accepting command.
struct NamingDialog {
    const char* what;
    std::function<std::unique_ptr<QDialog>(DataOps&)> make;
    std::function<void(QDialog&)> accept;
    int nameEdit;
    std::function<bool()> unchanged; // the record keeps its old name
};

TEST(NameCheck, EveryNamingDialogRefusesANameExchangeFilesCannotCarry) {
    DataOps db(nullptr);
    defineLeague(db, "County League");
    DivisionRecord division = defineDivision(db, "Premier Division");
    TeamRecord another{}; // for the replacement dialog to offer
    setText(another.name, "Another");
    another.divisionId = division.id;
    ASSERT_TRUE(db.saveTeam(another));
    LeagueRecord league{};
    setText(league.name, "Old");
    DivisionRecord editedDivision = division;
    setText(editedDivision.name, "Old");
    TeamRecord team{};
    setText(team.name, "Old");
    team.divisionId = division.id;
    FieldRecord field{};
    setText(field.name, "Old");
    OfficialRecord official{};
    setText(official.name, "Old");
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Old");
    setText(alias.withName, "Old");
    ExchangeDlg* replacement = nullptr;
    const auto old = [](std::string_view name) { return name == "Old"; };
    const NamingDialog dialogs[] = {
        {"league", [&](DataOps&) { return std::make_unique<LeagueDlg>(league, false, nullptr); },
         [](QDialog& d) { static_cast<LeagueDlg&>(d).command(LeagueDlg::ReturnButton); }, LeagueDlg::NameEdit,
         [&] { return old(textOf(league.name)); }},
        {"division", [&](DataOps& data) { return std::make_unique<DivisionDlg>(data, editedDivision, nullptr); },
         [](QDialog& d) { static_cast<DivisionDlg&>(d).command(DivisionDlg::ReturnButton); },
         DivisionDlg::NameEdit, [&] { return old(textOf(editedDivision.name)); }},
        {"team", [&](DataOps& data) { return std::make_unique<TeamDlg>(data, team, nullptr); },
         [](QDialog& d) { static_cast<TeamDlg&>(d).command(TeamDlg::ReturnButton); }, TeamDlg::NameEdit,
         [&] { return old(textOf(team.name)); }},
        {"team's home field", [&](DataOps& data) { return std::make_unique<TeamDlg>(data, team, nullptr); },
         [](QDialog& d) { static_cast<TeamDlg&>(d).command(TeamDlg::ReturnButton); }, TeamDlg::HomeFieldEdit,
         [&] { return db.fieldCount() == 0 && team.homeField == 0; }},
        {"field", [&](DataOps&) { return std::make_unique<FieldDlg>(field, nullptr); },
         [](QDialog& d) { static_cast<FieldDlg&>(d).command(FieldDlg::AcceptButton); }, FieldDlg::NameEdit,
         [&] { return old(textOf(field.name)); }},
        {"official", [&](DataOps&) { return std::make_unique<OfficialDlg>(official, nullptr); },
         [](QDialog& d) { static_cast<OfficialDlg&>(d).command(OfficialDlg::AcceptButton); },
         OfficialDlg::NameEdit, [&] { return old(textOf(official.name)); }},
        {"replacement",
         [&](DataOps& data) {
             auto dialog = std::make_unique<ExchangeDlg>(data, alias, nullptr);
             replacement = dialog.get();
             return dialog;
         },
         [](QDialog& d) { static_cast<ExchangeDlg&>(d).command(ExchangeDlg::AcceptButton); },
         ExchangeDlg::ReplaceEdit, [&] { return old(textOf(replacement->alias().replaceName)); }},
    };
    const struct {
        QString name;
        QString message;
    } names[] = {
        {QStringLiteral("Alpha:Beta"),
         QStringLiteral("Error (#3019)|This name holds \":\", the separator of exchange files. Please choose another!")},
        {QStringLiteral("Say \"Hi\" FC"),
         QStringLiteral("Error (#3019)|This name holds a double quote, which exchange files leave out. Please "
                        "choose another!")},
        {QStringLiteral("Tab\tTown"), QStringLiteral("Error (#3019)|This name holds a control character (CR, LF, "
                                                     "TAB, ESC, ...). Please choose another!")},
    };
    for (const NamingDialog& naming : dialogs) {
        for (const auto& c : names) {
            const std::unique_ptr<QDialog> dialog = naming.make(db);
            dialog->show();
            QLineEdit* edit = controlOf<QLineEdit>(*dialog, naming.nameEdit);
            edit->setText(c.name);
            QString shown;
            answerNextMessage(QMessageBox::Ok, &shown);
            naming.accept(*dialog);
            EXPECT_EQ(shown, c.message) << naming.what;
            EXPECT_TRUE(dialog->isVisible()) << naming.what;
            EXPECT_EQ(edit->selectedText(), c.name) << naming.what;
            EXPECT_TRUE(naming.unchanged()) << naming.what;
        }
    }
}

} // namespace
