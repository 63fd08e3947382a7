// Feeds arbitrary bytes to the perm file reader. A refused file must leave the database's perms
// as they were; an accepted one must reach the database byte for byte, and whatever it holds
// (Best above Of, stray mask bits, any best-columns count) must be counted and scored safely.
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "predict/PermArithmetic.h"
#include "predict/PermFile.h"
#include "predict/PredictionState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace goalvane;

namespace {

constexpr PackedDate kDate = packDate(1997, 8, 16);

// Four played pools matches, marked in every column of every perm.
DataOps& database() {
    static DataOps* db = [] {
        auto* d = new DataOps;
        LeagueRecord league{};
        setText(league.name, "Fuzz");
        d->saveLeague(league);
        d->selectLeague(league.id);
        DivisionRecord division{};
        setText(division.name, "Division");
        d->saveDivision(division);
        for (int m = 0; m < 4; ++m) {
            std::uint32_t ids[2];
            for (int side = 0; side < 2; ++side) {
                TeamRecord team{};
                setText(team.name, std::string(1, static_cast<char>('A' + 2 * m + side)));
                team.divisionId = division.id;
                d->saveTeam(team);
                ids[side] = team.id;
            }
            FixtureRecord f{};
            f.sequence = kSequenceLast;
            f.homeTeam = ids[0];
            f.awayTeam = ids[1];
            f.status = kStatusPlayed;
            f.homeGoals = static_cast<std::int16_t>(m % 3);
            f.awayGoals = static_cast<std::int16_t>(m % 2);
            f.flags = FixtureOnCoupon;
            for (std::uint16_t& mask : f.couponColumns) mask = 0xFF;
            d->saveFixture(kDate, f);
        }
        return d;
    }();
    return *db;
}

PermSet databasePerms(DataOps& db) {
    PermSet perms{};
    for (int k = 0; k < kPermCount; ++k) db.getPerm(k, perms[k]);
    return perms;
}

} // namespace

// The input as a file, for the reader that opens one.
const std::string& inputFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz_perm_file.XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) std::abort();
        ::close(fd);
        return std::string(name);
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
    return path;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataOps& db = database();
    const PermSet before = databasePerms(db);
    if (!loadPermFile(db, inputFile(data, size))) {
        if (size >= kPermFileSize || std::memcmp(databasePerms(db).data(), before.data(), kPermFileSize) != 0)
            std::abort();
        return 0;
    }
    const PermSet perms = databasePerms(db);
    if (size < kPermFileSize || std::memcmp(perms.data(), data, kPermFileSize) != 0) std::abort();

    for (PermRecord perm : perms) {
        (void)totalNcr(perm);
        recountOf(perm, data[0]);
        (void)totalNcr(perm);
    }

    db.setSetting16(SettingCurrentPerm, data[1] % 5); // 4 is out of range: taken as perm 1
    PredictionState prediction(db, {10, 20, 30, 40, 50});
    prediction.setDate(kDate);
    prediction.rebuildCouponView();
    (void)prediction.permPoints();
    return 0;
}
