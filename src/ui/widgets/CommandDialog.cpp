#include "ui/widgets/CommandDialog.h"

#include "ui/help/HelpWindow.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/WindowPlacement.h"

namespace goalvane {

CommandDialog::CommandDialog(QWidget* owner, int cancelId, QString helpTopic)
    : QDialog(owner), cancelId_(cancelId), helpTopic_(std::move(helpTopic)) {}

int CommandDialog::run() {
    placeCentred();
    return exec();
}

void CommandDialog::reject() {
    command(cancelId_);
}

void CommandDialog::cancel() {
    done(2);
}

void CommandDialog::help() {
    showHelp(this, helpTopic_);
}

void CommandDialog::keepSize(QSize size) {
    resize(size);
    keepDialogSize(this);
    sizeKept_ = true;
}

void CommandDialog::placeCentred() {
    if (!sizeKept_) {
        adjustSize();
        keepSize(size());
    }
    centreWindow(this);
}

} // namespace goalvane
