#pragma once

// Reading back the PDF files gvane-cli print writes, with the poppler tools.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace goalvane::test {

// The output of a poppler tool run on a file of the test's own folder.
inline std::string popplerOutput(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// The lines of text with every run of spaces made one space, ends trimmed.
inline std::vector<std::string> collapsedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string collapsed;
        for (std::string word; words >> word;) collapsed += (collapsed.empty() ? "" : " ") + word;
        if (!collapsed.empty()) lines.push_back(collapsed);
    }
    return lines;
}

} // namespace goalvane::test
