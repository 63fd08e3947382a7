#pragma once

// MemberDlg: the small dialog that edits one field or official of a division.

#include "league/FixedText.h"
#include "ui/define/NameCheck.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/widgets/CommandDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <vector>

namespace goalvane {

// The small dialog that edits one field or official of a division in place: its name and the
// check boxes of its flags. Each click on a box flips that flag in the record at once; "Accept"
// takes the name. Nothing is stored: the caller does that after "Accept".
template <class Record> class MemberDlg : public CommandDialog {
public:
    enum Control { NameEdit = 803, AcceptButton = 802, CancelButton = 808 };
    struct Box {
        int id;
        std::uint16_t flag;
        const char* text;
    };

    // run(): 1 after "Accept", 2 after "Cancel".
    // The dialog's commands by control id.
    void command(int id) override {
        if (id == AcceptButton) {
            if (!nameFitForExchange(name_)) return;
            setText(record_.name, toAnsi(name_->text()));
            done(1);
        } else if (id == CancelButton) {
            cancel();
        } else {
            for (const Box& box : boxes_)
                if (box.id == id) record_.flags = static_cast<std::uint16_t>(record_.flags ^ box.flag);
        }
    }

protected:
    MemberDlg(Record& record, QWidget* owner, const QString& title, std::vector<Box> boxes)
        : CommandDialog(owner, CancelButton, QString()), record_(record), boxes_(std::move(boxes)) {
        setWindowTitle(title);
        name_ = new QLineEdit(fromAnsi(textOf(record_.name)), this);
        name_->setObjectName(controlName(NameEdit));
        name_->setMaxLength(int(kNameSize) - 1);
        name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 28);

        auto* layout = new QVBoxLayout(this);
        auto* nameRow = new QHBoxLayout;
        auto* nameLabel = new QLabel(QStringLiteral("&Name"), this);
        nameLabel->setBuddy(name_);
        nameRow->addWidget(nameLabel);
        nameRow->addWidget(name_, 1);
        layout->addLayout(nameRow);
        for (const Box& box : boxes_) {
            auto* check = sendsCommand(this, new QCheckBox(QString::fromLatin1(box.text), this), box.id);
            const std::uint16_t flags = record_.flags;
            check->setChecked((flags & box.flag) != 0);
            layout->addWidget(check);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (const auto& [id, text] :
             {std::pair{AcceptButton, "Accept"}, std::pair{CancelButton, "Cancel"}}) {
            QPushButton* button = commandButton(this, id, QString::fromLatin1(text));
            if (id == AcceptButton) makeDefault(button);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
    }

private:
    Record& record_;
    std::vector<Box> boxes_;
    QLineEdit* name_;
};

} // namespace goalvane
