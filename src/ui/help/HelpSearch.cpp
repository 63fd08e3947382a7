#include "ui/help/HelpSearch.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace goalvane {

namespace {

struct Topic {
    QUrl url;
    QString title;
    QString text; // plain, on one line
};

constexpr int kContextChars = 60; // each side of the match

// The words as whole words, case-insensitive.
QRegularExpression wholeWords(const QStringList& words) {
    QStringList escaped;
    for (const QString& word : words) escaped << QRegularExpression::escape(word);
    // Not inside a longer word on either side (a word of signs, "+/-", is found as well).
    return QRegularExpression(QStringLiteral("(?<!\\w)") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("(?!\\w)"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

int countOf(const QRegularExpression& pattern, const QString& text) {
    int n = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
}

// The text around a match, cut at word breaks, with "..." where it was cut.
QString contextOf(const QString& text, const QRegularExpressionMatch& match) {
    qsizetype from = std::max<qsizetype>(0, match.capturedStart() - kContextChars);
    qsizetype to = std::min<qsizetype>(text.size(), match.capturedEnd() + kContextChars);
    while (from > 0 && !text[from - 1].isSpace()) --from;
    while (to < text.size() && !text[to].isSpace()) ++to;
    return (from > 0 ? QStringLiteral("...") : QString()) + text.mid(from, to - from).trimmed() +
           (to < text.size() ? QStringLiteral("...") : QString());
}

// Every topic's title and plain text, read once.
const std::vector<Topic>& topics() {
    static const std::vector<Topic> all = [] {
        std::vector<Topic> read;
        for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
            QFile page(it.next());
            if (!page.open(QIODevice::ReadOnly)) continue;
            QTextDocument document;
            document.setHtml(QString::fromUtf8(page.readAll()));
            read.push_back({QUrl(QStringLiteral("qrc") + page.fileName()),
                            document.metaInformation(QTextDocument::DocumentTitle),
                            document.toPlainText().simplified()});
        }
        return read;
    }();
    return all;
}

} // namespace

std::vector<HelpHit> searchHelp(const QString& words) {
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<HelpHit> hits;
    if (wanted.isEmpty()) return hits;
    const QRegularExpression phrase = wholeWords(wanted);
    std::vector<QRegularExpression> each;
    for (const QString& word : wanted) each.push_back(wholeWords({word}));
    for (const Topic& topic : topics()) {
        int occurrences = 0;
        bool all = true;
        for (const QRegularExpression& word : each) {
            const int n = countOf(word, topic.text);
            all = all && n > 0;
            occurrences += n;
        }
        if (!all) continue;
        const int phrases = wanted.size() > 1 ? countOf(phrase, topic.text) : 0;
        const QRegularExpressionMatch first = (phrases > 0 ? phrase : each.front()).match(topic.text);
        hits.push_back({topic.url, topic.title, phrases, occurrences, contextOf(topic.text, first)});
    }
    std::sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
        if ((a.phrases > 0) != (b.phrases > 0)) return a.phrases > 0;
        if (a.phrases != b.phrases) return a.phrases > b.phrases;
        return a.occurrences != b.occurrences ? a.occurrences > b.occurrences : a.title < b.title;
    });
    return hits;
}

QString searchResultsPage(const QString& words, const std::vector<HelpHit>& hits) {
    const QString title = QStringLiteral("Search: %1").arg(words.trimmed().toHtmlEscaped());
    QString page = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>").arg(title);
    if (hits.empty()) {
        page += QStringLiteral("<p>No page mentions all of these words. Try fewer or other words, or the "
                               "<a href=\"qrc:/help/contents.html\">contents</a>.</p>");
    } else {
        page += QStringLiteral("<ul>");
        for (const HelpHit& hit : hits)
            page += QStringLiteral("<li><a href=\"%1\">%2</a><br>%3</li>")
                        .arg(hit.topic.toString(), hit.title.toHtmlEscaped(), hit.context.toHtmlEscaped());
        page += QStringLiteral("</ul>");
    }
    return page + QStringLiteral("</body></html>");
}

} // namespace goalvane
