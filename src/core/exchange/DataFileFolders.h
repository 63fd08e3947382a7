#pragma once

#include <string>
#include <vector>

namespace goalvane {

// Whether dataFile, its links followed, lies in the folder of one of files (each folder with its
// own links followed; a relative name is taken from the current directory): the folders where a
// user expects an exchange file's import to go without being asked. A file that cannot be
// resolved lies in none.
bool liesBeside(const std::string& dataFile, const std::vector<std::string>& files);

} // namespace goalvane
