// Writes a data file of real-shaped leagues, and optionally an exchange file for its first league,
// for measuring whole gvane-cli and gvane32 runs:
//   gv-real-leagues DATA.STK LEAGUES [FILE.LGX LINES]

#include "RealLeagues.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s DATA.STK LEAGUES [FILE.LGX LINES]\n", argv[0]);
        return 2;
    }
    goalvane::DataOps db;
    goalvane::bench::addRealLeagues(db, std::atoi(argv[2]));
    if (!db.save(argv[1], true)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %s leagues, %d match days each\n", argv[1], argv[2], goalvane::bench::realMatchDayCount());
    if (argc == 5) {
        const std::string text = goalvane::bench::realExchangeText(std::atoi(argv[4]));
        std::FILE* f = std::fopen(argv[3], "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
