#pragma once

// PermCfgDlg: the perm configuration dialog, the editor of the four pools perms.

#include "league/Records.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QLabel;
class QMouseEvent;
class QRadioButton;

namespace goalvane {

class DataOps;
class OwnerDrawList;
class SettingsFile;
struct ListRow;

// "Perm Configuration Dialog": one of the four perms, edited in the caller's perm buffer. Each
// coupon line is marked in the columns A to H it is selected in; the Best count of a column is
// raised by a left click on it and lowered by a right click; the number of best columns that add
// up is chosen; the combinations of each column and of the whole perm are shown. The four perms
// are saved to and loaded from perm files.
class PermCfgDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        PermList = 701,
        FirstBest = 831,        // 831..838
        FirstOf = 811,          // 811..818
        FirstNcr = 821,         // 821..828
        TotalNcr = 401,
        FirstBestColumns = 601, // 601..608: "1".."8"
        FirstPerm = 301,        // 301..304
        ReturnButton = 802,
        ClearButton = 843,
        FileButton = 881,
        HelpButton = 887,
    };
    static constexpr int kColumns = 8;

    // perm: the caller's buffer, holding the database's current perm; it is edited in place.
    PermCfgDlg(DataOps& db, SettingsFile& settings, PermRecord& perm, QWidget* owner);

    // Centred over the owner, modal; 1 from "Return".
    int run();
    // What run() does before the dialog is shown.
    void initialise();
    // The commands by control id.
    void command(int id) override;
    // A mouse event of the perm list, in its viewport's coordinates, after the list has handled it.
    void permListMouse(const QMouseEvent& event);
    // A click on the Best figure of column: left raises it, right lowers it.
    void bestClick(int column, bool raise);

    int editedPerm() const { return edited_; }
    OwnerDrawList* permList() const { return list_; }
    void drawPermLine(QPainter& painter, const ListRow& row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildControls();
    int couponSize() const;
    // The figures from the buffer (Of recounted); with refill the list gets one line per coupon line.
    void refresh(bool refill);
    void applyListClick(QPoint pos);
    void bestPress(const QMouseEvent& event);
    void clearLines();
    void fileCommand();

    DataOps& db_;
    SettingsFile& settings_;
    PermRecord& perm_;
    int edited_ = 0;
    QPoint lastClick_;

    OwnerDrawList* list_ = nullptr;
    std::array<QLabel*, kColumns> best_{};
    std::array<QLabel*, kColumns> of_{};
    std::array<QLabel*, kColumns> ncr_{};
    QLabel* total_ = nullptr;
    std::array<QRadioButton*, kColumns> bestColumns_{};
    std::array<QRadioButton*, kPermCount> perms_{};
};

} // namespace goalvane
