#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace goalvane {

// The program's help: one window over the user guide compiled into the program, opened at the
// topic of a keyword (each dialog's "Help" names its own, e.g. "Main Dialog").
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showTopic(const QUrl& topic);
    // Lists the topics that mention every one of words.
    void showSearch(const QString& words);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// The topic page of a keyword: "Main Dialog" is qrc:/help/main-dialog.html. Unknown keywords
// lead to the contents page.
QUrl helpTopicUrl(const QString& keyword);

// Opens (or brings forward) the help window at keyword's topic, above owner's window. It stays
// usable while owner's dialog is modal.
void showHelp(QWidget* owner, const QString& keyword);
// The open help window, or null.
HelpWindow* helpWindow();
// Closes the help window (the program does so at exit).
void closeHelp();

} // namespace goalvane
