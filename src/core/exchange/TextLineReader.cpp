/*
 * Cuts a C file stream into lines through one block buffer. next takes a byte at a time and has
 * fill check the buffer before each look, so a line or a CR LF pair may span two blocks.
 */
#include "exchange/TextLineReader.h"

namespace goalvane {

TextLineReader::TextLineReader(std::FILE* file, std::size_t maxLength, bool binary)
    : file_(file), maxLength_(maxLength < 1 ? 1 : maxLength), binary_(binary) {}

bool TextLineReader::fill() {
    if (begin_ < end_) return true;
    begin_ = 0;
    end_ = file_ ? std::fread(buffer_, 1, sizeof buffer_, file_) : 0;
    return end_ > 0;
}

bool TextLineReader::next(std::string& line) {
    line.clear();
    while (line.size() < maxLength_ && fill()) {
        const char c = buffer_[begin_++];
        ++position_;
        if (c == '\r' && !binary_) {
            // A CR directly before an LF belongs to the line end.
            if (fill() && buffer_[begin_] == '\n') {
                ++begin_;
                ++position_;
                // The pair adds one character to line but two to position_.
                line += '\n';
                return true;
            }
            line += c;
        } else {
            line += c;
            if (c == '\n') return true;
        }
    }
    return !line.empty();
}

} // namespace goalvane
