#pragma once

#include <QDialog>
#include <QString>

namespace goalvane {

// The shell of a dialog whose buttons and controls each send their control id to command():
// "Cancel" closes it with 2, "Help" opens its help topic, Escape and the window's close button
// send the command that stands for cancelling, and run() shows it at a fixed size, centred over
// its owner.
class CommandDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's commands by control id.
    virtual void command(int id) = 0;

    // Places the dialog (placeCentred) and runs it.
    int run();

protected:
    // cancelId is the command Escape and the window's close button send; helpTopic the keyword of
    // the dialog's help topic (none for a dialog without "Help").
    CommandDialog(QWidget* owner, int cancelId, QString helpTopic);

    // Escape and the window's close button: the cancelling command.
    void reject() override;

    // "Cancel": closes the dialog with 2.
    void cancel();
    // "Help": opens the help at the dialog's topic.
    void help();
    // Gives the dialog size and keeps it there.
    void keepSize(QSize size);
    // Centres the dialog over its owner at the size kept (keepSize), else at the least size its
    // layout needs, kept from then on.
    void placeCentred();

private:
    int cancelId_;
    QString helpTopic_;
    bool sizeKept_ = false;
};

} // namespace goalvane
