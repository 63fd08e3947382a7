#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace goalvane {

// Reads a text file the way the program's line readers always have: a line of at most maxLength
// characters at a time (a longer line comes in several pieces), its line end kept as "\n".
// Read as text (DOS mode), CR LF and LF files read alike and a lone CR is an ordinary character;
// read in binary (Unix mode), every CR is an ordinary character, so a CR LF line keeps its CR.
class TextLineReader {
public:
    // The file stays open and owned by the caller.
    TextLineReader(std::FILE* file, std::size_t maxLength, bool binary);

    // The next line or piece, with its "\n" when one ended it; false at the end of the file.
    bool next(std::string& line);

    // Bytes consumed so far (a CR LF counts two).
    std::int64_t position() const { return position_; }

private:
    bool fill();

    std::FILE* file_;
    std::size_t maxLength_;
    bool binary_;
    char buffer_[65536];
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::int64_t position_ = 0;
};

} // namespace goalvane
