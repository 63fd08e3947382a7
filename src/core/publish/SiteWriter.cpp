#include "publish/SiteWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

#include "base/AtomicFile.h"

namespace goalvane {
namespace {

namespace fs = std::filesystem;

// Used both to name new scratch folders and to recognise old ones, so the two always match.
constexpr std::string_view kScratchPrefix = ".goalvane-publish-";

// Tells a file that cannot be opened, which gives nullopt, from an empty one, which gives an empty
// string.
std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's lines without its DTSTAMP lines: what an iCalendar file says apart from when.
std::string withoutStamps(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The end lies past the line break, so kept lines retain theirs; a last line without a
        // break runs to the end of the text.
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(at, end - at);
        if (line.substr(0, 8) != "DTSTAMP:") out += line;
        at = end;
    }
    return out;
}

// Calendars that differ only in their stamps count as the same, so they are not rewritten at each
// publish and keep their older stamp.
bool sameContent(const std::string& name, const std::string& old, const std::string& now) {
    if (old == now) return true;
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0 && withoutStamps(old) == withoutStamps(now);
}

// The list's owner line begins so; no site file's name does.
constexpr char kOwnerMark = '#';

struct SiteList {
    std::set<std::string> names;
    std::string owner; // empty in a list of an earlier version, which names none
};

SiteList readSiteList(const fs::path& folder) {
    SiteList list;
    std::istringstream in(readWhole(folder / kSiteListFile).value_or(std::string()));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == kOwnerMark)
            list.owner = line.substr(1);
        else if (!line.empty())
            list.names.insert(line);
    }
    return list;
}

std::string siteListText(const std::set<std::string>& names, const std::string& owner) {
    std::string out = kOwnerMark + owner + '\n';
    for (const std::string& name : names) out += name + '\n';
    return out;
}

// Scratch folders of publishes that were killed before they finished.
void removeScratchLeftovers(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, kScratchPrefix.size(), kScratchPrefix) == 0 && entry.is_directory(error) &&
            !entry.is_symlink(error))
            fs::remove_all(entry.path(), error);
    }
}

// Asks for the folder's renames and removals to reach the disk. Failing to open it is not treated
// as an error.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

SiteWriteResult failure(std::string why) {
    SiteWriteResult result;
    result.error = std::move(why);
    return result;
}

std::string cannotWrite(const fs::path& path, int error) {
    return "cannot write " + path.string() + ": " + systemReason(error);
}

} // namespace

SiteWriteResult writeSite(const std::string& folderName, const std::vector<SiteFile>& files, const std::string& owner,
                          bool replaceOther) {
    const fs::path folder(folderName);
    std::error_code error;
    std::error_code made;
    fs::create_directories(folder, made);
    if (!fs::is_directory(folder, error)) {
        if (fs::exists(fs::symlink_status(folder, error))) return failure(folder.string() + " is not a folder");
        return failure("cannot make the folder " + folder.string() + ": " + systemReason(made.value()));
    }
    // Before anything else: a publish that finds nothing changed returns early.
    removeScratchLeftovers(folder);
    removeReplacementLeftovers((folder / kSiteListFile).string());

    const SiteList list = readSiteList(folder);
    if (!list.owner.empty() && list.owner != owner && !replaceOther) {
        SiteWriteResult refused = failure(folder.string() + " holds the site of " + list.owner +
                                          "; it was left as it is");
        refused.otherOwner = list.owner;
        return refused;
    }
    const std::set<std::string>& previous = list.names;
    std::set<std::string> names;
    std::vector<const SiteFile*> changed;
    SiteWriteResult result;
    for (const SiteFile& file : files) {
        names.insert(file.name);
        const fs::path target = folder / file.name;
        const fs::file_status status = fs::symlink_status(target, error);
        if (status.type() == fs::file_type::not_found) {
            changed.push_back(&file);
            continue;
        }
        if (previous.count(file.name) == 0 || status.type() != fs::file_type::regular)
            return failure(target.string() + " was not made by an earlier publish; it was left as it is, "
                                             "and so was the rest of the folder");
        const std::optional<std::string> old = readWhole(target);
        if (old && sameContent(file.name, *old, file.bytes))
            ++result.unchanged;
        else
            changed.push_back(&file);
    }
    std::vector<std::string> stale;
    for (const std::string& name : previous)
        if (names.count(name) == 0 && name.find('/') == std::string::npos && fs::is_regular_file(folder / name, error))
            stale.push_back(name);
    if (changed.empty() && stale.empty() && previous == names && list.owner == owner) {
        result.ok = true;
        return result;
    }

    // Every new file is written whole before any of the old ones is replaced.
    std::string scratchName = (folder / (std::string(kScratchPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(scratchName.data())) return failure(cannotWrite(folder, errno));
    const fs::path scratch(scratchName);
    const auto abandon = [&](std::string why) {
        fs::remove_all(scratch, error);
        return failure(std::move(why));
    };
    std::set<std::string> listed = previous; // the old files stay listed until they are gone
    listed.insert(names.begin(), names.end());
    if (!replaceFileContent((scratch / kSiteListFile).string(), siteListText(listed, owner)))
        return abandon(cannotWrite(folder / kSiteListFile, errno));
    for (const SiteFile* file : changed)
        if (!replaceFileContent((scratch / file->name).string(), file->bytes))
            return abandon(cannotWrite(folder / file->name, errno));

    // Moved in place: the list first, so that it names every file the folder may then hold.
    if (std::rename((scratch / kSiteListFile).c_str(), (folder / kSiteListFile).c_str()) != 0)
        return abandon(cannotWrite(folder / kSiteListFile, errno));
    for (const SiteFile* file : changed) {
        if (std::rename((scratch / file->name).c_str(), (folder / file->name).c_str()) != 0)
            return abandon(cannotWrite(folder / file->name, errno));
        ++result.written;
    }
    fs::remove_all(scratch, error);
    for (const std::string& name : stale)
        if (fs::remove(folder / name, error)) ++result.removed;
    syncFolder(folder);
    if (!replaceFileContent((folder / kSiteListFile).string(), siteListText(names, owner)))
        return failure(cannotWrite(folder / kSiteListFile, errno));
    result.ok = true;
    return result;
}

} // namespace goalvane
