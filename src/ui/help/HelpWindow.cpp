#include "ui/help/HelpWindow.h"

#include "ui/help/HelpSearch.h"
#include "ui/platform/WindowPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// Resources of a static library are registered by hand, outside any namespace.
static void registerHelpTopics() {
    // Called from both the constructor and helpTopicUrl(), as either may be the first to need the
    // topics.
    Q_INIT_RESOURCE(help);
}

namespace goalvane {

namespace {

const QString kContents = QStringLiteral("qrc:/help/contents.html");
constexpr int kWidestPicture = 853; // the widest of the topics' screenshots (the prediction window), in pixels

QPointer<HelpWindow> theWindow;

// Turns a keyword into a file name, with a run of other characters becoming one hyphen: "Import
// Summary Dialog" gives import-summary-dialog.html, and "A / B" gives a-b.html.
QString topicFileName(const QString& keyword) {
    QString name;
    for (const QChar c : keyword.trimmed().toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    return name + QStringLiteral(".html");
}

// When the dialog the help window sits on closes, the window moves over to the dialog's owner
// (or stands alone) and stays open.
class HelpKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    // Acts on hiding, before the dialog is destroyed, because Qt deletes child widgets with their
    // parent and the help window would go too. Returning false lets the dialog handle the event as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && theWindow && theWindow->parentWidget() == watched) {
            QWidget* dialog = static_cast<QWidget*>(watched);
            QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
            // Changing the parent hides a window and can move it, so its geometry is saved first,
            // then restored, and the window is shown again.
            const QRect geometry = theWindow->geometry();
            theWindow->setParent(owner, Qt::Window);
            theWindow->setGeometry(geometry);
            theWindow->show();
            // The help window has left this dialog. If help is asked for there again, showHelp()
            // installs a new filter.
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    registerHelpTopics();
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setOpenExternalLinks(false);

    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(QUrl(kContents)); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape and Ctrl+W close it as they close a dialog or a document window.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(QStringLiteral("Goalvane Help - %1").arg(browser_->documentTitle())); });

    // Return in the search box lists the topics that hold every word typed.
    auto* search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("HelpSearch"));
    search->setPlaceholderText(QStringLiteral("Search"));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::returnPressed, this, [this, search] { showSearch(search->text()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(search, 1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    // Wide enough for the topics' pictures beside the browser's margins and scroll bar.
    const QMargins margins = layout->contentsMargins();
    const int width = kWidestPicture + 2 * int(browser_->document()->documentMargin()) + 2 * browser_->frameWidth() +
                      browser_->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    resize(QSize(width, 620).boundedTo(availableAreaAt(QCursor::pos()).size()));
}

void HelpWindow::showTopic(const QUrl& topic) {
    browser_->setSource(topic);
}

void HelpWindow::showSearch(const QString& words) {
    // A blank search leaves the current page as it is.
    if (words.trimmed().isEmpty()) return;
    browser_->setHtml(searchResultsPage(words, searchHelp(words)));
    // setHtml() does not change the browser's source, so the handler of sourceChanged does not run
    // and the title is set here.
    setWindowTitle(QStringLiteral("Goalvane Help - %1").arg(browser_->documentTitle()));
}

QUrl helpTopicUrl(const QString& keyword) {
    registerHelpTopics();
    const QString file = topicFileName(keyword);
    // The same resource has two spellings: QFile takes ":/help/", the browser's URL "qrc:/help/".
    return QFile::exists(QStringLiteral(":/help/") + file) ? QUrl(QStringLiteral("qrc:/help/") + file)
                                                           : QUrl(kContents);
}

void showHelp(QWidget* owner, const QString& keyword) {
    // A modal dialog blocks every window but its own, so the help window sits on the dialog
    // that is modal, if any.
    QWidget* const modal = QApplication::activeModalWidget();
    QWidget* const parent = modal ? modal : (owner ? owner->window() : nullptr);
    // A window already on the right parent is left where it is. Otherwise it is moved with its
    // geometry kept, and show() below brings it back after the change of parent.
    if (!theWindow || theWindow->parentWidget() != parent) {
        if (theWindow) {
            const QRect geometry = theWindow->geometry();
            theWindow->setParent(parent, Qt::Window);
            theWindow->setGeometry(geometry);
        } else {
            theWindow = new HelpWindow(parent);
        }
        // The keeper belongs to the dialog and is deleted with it. It is installed just when the
        // parent changes, so asking for help twice from one dialog does not add a second filter.
        if (parent && parent == modal) parent->installEventFilter(new HelpKeeper(parent));
    }
    theWindow->showTopic(helpTopicUrl(keyword));
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
}

HelpWindow* helpWindow() {
    return theWindow.data();
}

void closeHelp() {
    if (theWindow) theWindow->close();
}

} // namespace goalvane
