#pragma once

// ConfigDlg: the dialog that lays out the main window's division table (its pages of columns),
// the fixture status names and the result indicators.

#include "league/SettingsBlock.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace goalvane {

class SettingsFile;

// "Main Dialog Configuration": the eight pages of the division table (two legends and twelve
// columns each, every column a statistic, a title and its home and away sides), the names of the
// fixture statuses and the result indicators. It edits a working copy of the table configuration,
// which can also be loaded from or saved to a configuration file; after "Accept" the caller
// stores config().
class ConfigDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        FirstPageRadio = 651, // 651..658: pages 1..8
        Legend1Edit = 110,
        Legend2Edit = 111,
        FirstStatistic = 301, // 301..312: the statistic of each column
        FirstTitle = 601,     // 601..612
        FirstHomeBox = 501,   // 501..512: "H"
        FirstAwayBox = 401,   // 401..412: "A"
        FirstStatus = 112,    // 112..119: fixture statuses 0..7
        HomeWinIndicator = 109,
        Draw00Indicator = 120,
        Draw11Indicator = 121,
        DrawXXIndicator = 122,
        AwayWinIndicator = 123,
        AcceptButton = 802,
        CancelButton = 808,
        FileButton = 881,
        HelpButton = 887,
    };
    static constexpr int kPages = kTablePages;
    static constexpr int kColumns = 12;
    static constexpr int kStatistics = 44; // identifiers 0..43

    // askConfirmation: "Always ask for confirmation?", asked before a file is loaded or saved.
    ConfigDlg(const MainTableConfig& config, SettingsFile& settings, bool askConfirmation, QWidget* owner);

    // run(): 1 after "Accept", 2 after "Cancel".
    // The dialog's commands by control id.
    void command(int id) override;
    // A statistic chosen in the list of column 0..11: its short title becomes the column's title.
    void statisticChosen(int column);

    // The working copy; what "Accept" leaves there is the new configuration.
    const MainTableConfig& config() const { return config_; }
    int page() const { return page_; }

private:
    void fill();
    void commit();
    void fileCommand();

    MainTableConfig config_;
    SettingsFile& settings_;
    bool askConfirmation_;
    int page_ = 0;

    std::array<QRadioButton*, kPages> pages_{};
    QLineEdit* legend1_;
    QLineEdit* legend2_;
    std::array<QComboBox*, kColumns> statistics_{};
    std::array<QLineEdit*, kColumns> titles_{};
    std::array<QCheckBox*, kColumns> home_{};
    std::array<QCheckBox*, kColumns> away_{};
    std::array<QLineEdit*, kStatusCount> statuses_{};
    std::array<QLineEdit*, 5> indicators_{};
};

} // namespace goalvane
