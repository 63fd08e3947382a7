#include "league/DataOps.h"

#include "base/FileChecks.h"
#include "base/PathPieces.h"
#include "base/SettingsFile.h"
#include "league/OddsFile.h"

#include <cerrno>
#include <cstring>

namespace goalvane {

namespace {

constexpr const char* kFilesSection = "Files";
constexpr const char* kLastDataFileKey = "LastDataFile";
constexpr const char* kDefaultDataFile = "soccer.stk";
constexpr std::size_t kReadBuffer = 64u << 10;

} // namespace

std::string DataOps::rememberedDataFile() const {
    return settingsFile_ ? settingsFile_->readString(kFilesSection, kLastDataFileKey, kDefaultDataFile) : "";
}

void DataOps::rememberDataFile(const std::string& name) {
    if (settingsFile_)
        settingsFile_->writeString(kFilesSection, kLastDataFileKey, normaliseDataFileName(name));
}

std::string DataOps::dataFileName() const {
    return fileName_.empty() ? rememberedDataFile() : fileName_;
}

std::string DataOps::dataFilePath(const std::string& fileName) const {
    return hostPath(fileName.empty() ? dataFileName() : fileName);
}

std::string DataOps::normaliseDataFileName(const std::string& name) {
    const std::string drive = driveOf(name);
    if (drive.size() == 2 && (drive[0] == 'A' || drive[0] == 'a' || drive[0] == 'B' || drive[0] == 'b'))
        return ".\\" + baseNameOf(name) + extensionOf(name);
    return name;
}

bool DataOps::save(const std::string& fileName, bool force) {
    if (force || dirty_) {
        settings_.table.version = kDataFileVersion;
        const std::string name = fileName.empty() ? dataFileName() : fileName;
        if (name.empty()) return false;
        replaceSingleRecord(FixedStack::Settings, &settings_, sizeof settings_);
        replaceSingleRecord(FixedStack::Colours, &colours_, sizeof colours_);
        // The store writes beside the file and renames over it: a failure keeps the old file.
        // The odds follow the data file. Should they fail, the save is reported failed and stays to
        // be done, though the data file itself is already in place.
        if (!store_.save(hostPath(name)) || !writeOddsFile(hostPath(name), odds_)) {
            lastSaveError_ = errno;
            return false;
        }
        lastSaveError_ = 0;
        dirty_ = false;
        selectionMoved_ = false;
        fileName_ = name;
    }
    if (!fileName.empty()) {
        fileName_ = fileName;
        rememberDataFile(fileName);
    }
    return true;
}

void DataOps::setOdds(const OddsKey& key, const MarketOdds& odds) {
    odds_[key] = odds;
    markDirty();
}

void DataOps::replaceSingleRecord(StackId stack, const void* record, std::size_t size) {
    if (!store_.hasStack(stack)) store_.createStack(stack, static_cast<std::uint32_t>(size));
    store_.remove(stack, 0);
    insertRecord(stack, record, size);
}

bool DataOps::load(const std::string& fileName) {
    const std::string name = fileName.empty() ? dataFileName() : fileName;
    const std::string path = hostPath(name);
    // A folder, a FIFO or a device is no data file: opening or reading it would fail late, block
    // or never end.
    std::FILE* f = name.empty() || !isRegularFile(path) ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) {
        lastLoadError_ = LoadError::CannotOpen;
        return false;
    }
    std::setvbuf(f, nullptr, _IOFBF, kReadBuffer); // a file of many small stacks reads in big steps
    const bool ok = read(f);
    std::fclose(f);
    if (!ok) return false;
    odds_ = readOddsFile(path);
    fileName_ = name;
    if (!fileName.empty()) rememberDataFile(fileName);
    return true;
}

// Everything is read, converted and checked in a database of its own; this one takes it over
// only when all of that succeeded, so a failed load changes nothing here.
bool DataOps::read(std::FILE* f) {
    DataOps fresh(nullptr);
    if (!fresh.readInto(f)) {
        lastLoadError_ = LoadError::Damaged;
        return false;
    }
    adopt(std::move(fresh));
    lastLoadError_ = LoadError::None;
    return true;
}

void DataOps::adopt(DataOps&& fresh) {
    dirty_ = fresh.dirty_;
    selectionMoved_ = false;
    store_ = std::move(fresh.store_);
    settings_ = fresh.settings_;
    colours_ = fresh.colours_;
    odds_ = std::move(fresh.odds_);
    quickOptions_ = fresh.quickOptions_;
    quickPoolsMatchCount_ = fresh.quickPoolsMatchCount_;
    quickRound_ = fresh.quickRound_;
    std::memcpy(quickIndicators_, fresh.quickIndicators_, sizeof quickIndicators_);
}

bool DataOps::readInto(std::FILE* f) {
    if (!store_.read(f)) return false;

    // Without its settings a file is no database; a settings record of another size (a foreign
    // version) is taken as far as it goes and the conversion deals with it.
    if (store_.recordCount(FixedStack::Settings) == 0) return false;
    settings_ = SettingsBlock{};
    getRecord(FixedStack::Settings, 0, settings_);
    if (store_.recordCount(FixedStack::Colours) > 0) getRecord(FixedStack::Colours, 0, colours_);

    // The team index is a cache and the scratch stack lives for one operation: neither is
    // trusted from a file. The index is rebuilt on the next lookup.
    store_.deleteStack(FixedStack::TeamIndex);
    store_.deleteStack(FixedStack::Scratch);

    registerOrders();
    refreshQuickCopies();
    bool changed = false;
    if (!convert(changed)) return false;
    dirty_ = changed;
    // The conversion may have set the pools match count or the options.
    refreshQuickCopies();
    refreshIndicators();
    return checkRecordSizes();
}

// After conversion every fixed stack and every stack a record names must hold records of its
// kind's size; a named stack that does not exist counts as missing and is never touched.
bool DataOps::checkRecordSizes() {
    const auto fits = [this](StackId id, std::size_t size) {
        const std::uint32_t stored = id == 0 ? 0 : store_.recordSize(id); // 0: no such stack
        return stored == 0 || stored == size;
    };
    if (store_.recordSize(FixedStack::Settings) != sizeof(SettingsBlock)) return false;
    if (store_.recordSize(FixedStack::Colours) != sizeof(ColourTable)) return false;
    if (store_.recordSize(settings_.leaguesStack) != sizeof(LeagueRecord)) return false;
    if (!fits(FixedStack::Aliases, sizeof(TeamAliasRecord)) || !fits(FixedStack::Perms, sizeof(PermRecord)))
        return false;
    if (!fits(settings_.divisionsStack, sizeof(DivisionRecord)) ||
        !fits(settings_.teamsStack, sizeof(TeamRecord)) ||
        !fits(settings_.matchDaysStack, sizeof(MatchDayRecord)) ||
        !fits(settings_.fixturesStack, sizeof(FixtureRecord)) ||
        !fits(settings_.copySettingsStack, sizeof(CopySettingsRecord)))
        return false;

    const std::uint32_t leagues = store_.recordCount(settings_.leaguesStack);
    for (std::uint32_t l = 0; l < leagues; ++l) {
        LeagueRecord league;
        store_.get(settings_.leaguesStack, l, &league);
        if (!fits(league.divisionsStack, sizeof(DivisionRecord)) ||
            !fits(league.matchDaysStack, sizeof(MatchDayRecord)) ||
            !fits(league.fieldsStack, sizeof(FieldRecord)) ||
            !fits(league.officialsStack, sizeof(OfficialRecord)))
            return false;
        const std::uint32_t divisions = league.divisionsStack ? store_.recordCount(league.divisionsStack) : 0;
        for (std::uint32_t d = 0; d < divisions; ++d) {
            DivisionRecord division;
            store_.get(league.divisionsStack, d, &division);
            if (!fits(division.teamsStack, sizeof(TeamRecord))) return false;
        }
        const std::uint32_t days = league.matchDaysStack ? store_.recordCount(league.matchDaysStack) : 0;
        for (std::uint32_t m = 0; m < days; ++m) {
            MatchDayRecord day;
            store_.get(league.matchDaysStack, m, &day);
            if (!fits(day.fixturesStack, sizeof(FixtureRecord))) return false;
        }
    }
    return true;
}

} // namespace goalvane
