#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace goalvane {

// A help topic that holds every word searched for.
struct HelpHit {
    QUrl topic;
    QString title;
    int phrases = 0;     // of the words together, in their order
    int occurrences = 0; // of all the words, each on its own
    QString context;     // the text around the first phrase, else around the first word
};

// The topics holding every word of words as a whole word (case-insensitive: "draw" is not found
// in "drawn"), those holding the words as a phrase first, then the most occurrences; nothing for
// no words.
std::vector<HelpHit> searchHelp(const QString& words);

// The page the help window shows for a search: a linked list of the hits, each with its line of
// context, or a line saying there were none.
QString searchResultsPage(const QString& words, const std::vector<HelpHit>& hits);

} // namespace goalvane
