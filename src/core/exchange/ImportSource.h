#pragma once

// The source of an import opened for reading, and what its start shows it to be.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/ResultsFile.h"

namespace goalvane {

class Clipboard;
class Progress;
struct ImportParameters;

// The file named, or the clipboard's text read as a file. It stays where it was made: the
// clipboard's text is read in place.
class ImportSource {
public:
    ImportSource(const ImportParameters& parameters, Clipboard* clipboard);
    ~ImportSource();
    ImportSource(const ImportSource&) = delete;
    ImportSource& operator=(const ImportSource&) = delete;

    const std::string& name() const { return name_; } // the file's name; "Clipboard" for the clipboard
    // Not empty: the file is refused unopened, and why.
    const std::string& refusal() const { return refusal_; }
    // Null when the source was refused or could not be opened (the clipboard reports its own errors).
    std::FILE* file() const { return file_; }
    std::int64_t size() const { return size_; } // in bytes, as far as known when opened

private:
    std::string name_;
    std::string refusal_;
    std::string clipboardText_;
    std::FILE* file_ = nullptr;
    std::int64_t size_ = 0;
};

// What the start of a source shows.
struct SourceLayout {
    ResultsFormat format = ResultsFormat::None; // None: read as exchange text
    std::vector<std::string> header;            // its first line as a CSV header; empty when it is none
};

// Reads the start of in and goes back to its beginning. With columns selected, a CSV file of any
// header is a results file.
SourceLayout sourceLayout(std::FILE* in, const ResultsSelection& selection);

// The import's progress bar, over the source's bytes.
void startImportProgress(Progress& progress, const ImportSource& source);

} // namespace goalvane
