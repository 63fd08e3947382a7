#include "exchange/ImportSource.h"

#include <algorithm>
#include <sys/stat.h>

#include "base/FileChecks.h"
#include "base/Progress.h"
#include "exchange/Clipboard.h"
#include "exchange/ImportFlow.h"

namespace goalvane {
namespace {

// Enough of the start of a file to tell a results file's header from an exchange file.
constexpr std::size_t kHeadBytes = 4096;

std::int64_t sizeOf(std::FILE* file) {
    struct stat info {};
    return ::fstat(::fileno(file), &info) == 0 ? info.st_size : 0;
}

} // namespace

ImportSource::ImportSource(const ImportParameters& parameters, Clipboard* clipboard) {
    if (parameters.flags & ImportFromClipboard) {
        name_ = "Clipboard";
        if (!clipboard) return;
        std::optional<std::string> text = clipboard->text();
        if (!text) return;
        clipboardText_ = std::move(*text);
        // fmemopen refuses an empty buffer; an empty text reads as an empty file.
        file_ = clipboardText_.empty() ? std::fopen("/dev/null", "rb")
                                       : ::fmemopen(clipboardText_.data(), clipboardText_.size(), "rb");
        size_ = std::int64_t(clipboardText_.size());
        return;
    }
    name_ = parameters.fileName;
    // A folder cannot be read, a FIFO would wait for a writer and a device never end.
    if (isOtherThanRegularFile(name_)) {
        refusal_ = "it is not a regular file (a folder, a FIFO or a device)";
        return;
    }
    file_ = std::fopen(name_.c_str(), "rb");
    if (file_) size_ = sizeOf(file_);
}

ImportSource::~ImportSource() {
    if (file_) std::fclose(file_);
}

SourceLayout sourceLayout(std::FILE* in, const ResultsSelection& selection) {
    char head[kHeadBytes];
    const std::size_t headSize = std::fread(head, 1, sizeof head, in);
    SourceLayout layout;
    layout.header = csvHeaderOf(std::string_view(head, headSize));
    layout.format = resultsFormatOf(std::string_view(head, headSize));
    if (layout.format == ResultsFormat::None && !layout.header.empty() && !selection.columns.empty())
        layout.format = ResultsFormat::Csv;
    std::rewind(in);
    return layout;
}

void startImportProgress(Progress& progress, const ImportSource& source) {
    progress.start("Importing.....", 0,
                   static_cast<std::int32_t>(std::clamp<std::int64_t>(source.size(), 0, INT32_MAX)));
}

} // namespace goalvane
