#pragma once

// The data file that an exchange file names on its first line, FILE(name), and where it is
// looked for when the program starts on the exchange file.

#include <string>
#include <vector>

namespace goalvane {

// The name between "FILE(" and the next ")" of the exchange file's first line, blanks trimmed and
// turned from cp1252 into a path; "" when the file cannot be read or its first line has none.
std::string namedDataFile(const std::string& exchangeFile);

struct DataFileSearch {
    std::vector<std::string> tried; // the places looked at, in order, up to the one found
    std::string found;              // the first of them that holds a data file; "" when none
};

// Looks for the data file named (as namedDataFile gives it). An absolute name is taken as it is.
// A bare or relative one is looked for beside the exchange file, then in currentFolder, then
// beside lastDataFile. "\" separates directories as "/" does, as the Windows program wrote them;
// a name with a drive letter, or one that climbs out of the folder it is taken from with "..",
// counts by its file name alone: such a path is the sending computer's, not this one's. Where
// a place does not hold the exact name, a file of that name in another case, alone in its folder,
// is the one (the Windows program wrote names in any case). Only a
// regular file that begins as a data file does is found; nothing is created.
DataFileSearch findNamedDataFile(const std::string& named, const std::string& exchangeFile,
                                 const std::string& currentFolder, const std::string& lastDataFile);

} // namespace goalvane
