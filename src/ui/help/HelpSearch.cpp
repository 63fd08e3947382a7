/*
 * Searches the help pages compiled into the program and builds the page that lists the results.
 * The first search with any words reads the pages into a list kept for the rest of the run, and
 * later searches just count words in it. searchHelp() returns ranked hits, which
 * searchResultsPage() turns into links the help browser can follow.
 */
#include "ui/help/HelpSearch.h"

#include <QDirIterator>
#include <QFile>
#include <QTextDocument>

#include <algorithm>

namespace goalvane {

namespace {

struct Topic {
    QUrl url;
    QString title;
    QString text; // lower case
};

// Every topic's title and plain text, read once.
const std::vector<Topic>& topics() {
    // Filled on the first call and not read again. The help resource must be registered by then,
    // or the list would stay empty for the whole run.
    static const std::vector<Topic> all = [] {
        std::vector<Topic> read;
        for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
            QFile page(it.next());
            if (!page.open(QIODevice::ReadOnly)) continue;
            QTextDocument document;
            document.setHtml(QString::fromUtf8(page.readAll()));
            // The file name starts with ":/help/", so putting "qrc" in front gives the address
            // form the browser uses, such as qrc:/help/contents.html.
            read.push_back({QUrl(QStringLiteral("qrc") + page.fileName()),
                            document.metaInformation(QTextDocument::DocumentTitle),
                            document.toPlainText().toLower()});
        }
        return read;
    }();
    return all;
}

} // namespace

std::vector<HelpHit> searchHelp(const QString& words) {
    // Lower case, to match the stored text.
    const QStringList wanted = words.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<HelpHit> hits;
    if (wanted.isEmpty()) return hits;
    for (const Topic& topic : topics()) {
        int occurrences = 0;
        bool all = true;
        for (const QString& word : wanted) {
            // Counts parts of words too: "goal" is also found in "goals".
            const int n = int(topic.text.count(word));
            all = all && n > 0;
            occurrences += n;
        }
        // A topic with counts 3 and 0 is dropped; one with 3 and 2 is kept and ranks with 5.
        if (all) hits.push_back({topic.url, topic.title, occurrences});
    }
    // Equal counts are ordered by title, which keeps the list steady between searches.
    std::sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
        return a.occurrences != b.occurrences ? a.occurrences > b.occurrences : a.title < b.title;
    });
    return hits;
}

QString searchResultsPage(const QString& words, const std::vector<HelpHit>& hits) {
    // The typed words are escaped, so a < or & shows as text and does not become markup.
    const QString title = QStringLiteral("Search: %1").arg(words.trimmed().toHtmlEscaped());
    QString page = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>").arg(title);
    if (hits.empty()) {
        page += QStringLiteral("<p>No page mentions all of these words. Try fewer or other words, or the "
                               "<a href=\"qrc:/help/contents.html\">contents</a>.</p>");
    } else {
        page += QStringLiteral("<ul>");
        for (const HelpHit& hit : hits)
            page += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(hit.topic.toString(), hit.title.toHtmlEscaped());
        page += QStringLiteral("</ul>");
    }
    return page + QStringLiteral("</body></html>");
}

} // namespace goalvane
