#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace goalvane {

// A help topic that holds every word searched for.
struct HelpHit {
    QUrl topic;
    QString title;
    int occurrences = 0; // of all the words together
};

// The topics holding every word of words (case-insensitive), the most occurrences first; nothing
// for no words.
std::vector<HelpHit> searchHelp(const QString& words);

// The page the help window shows for a search: a linked list of the hits, or a line saying there
// were none.
QString searchResultsPage(const QString& words, const std::vector<HelpHit>& hits);

} // namespace goalvane
