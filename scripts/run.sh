#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The program runs in the directory
# this command was started from: that is where it keeps its data file (soccer.stk), as it always
# has. Arguments are passed on (a data file or an exchange file).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)"
)
exec "$root/build/bin/gvane32" "$@"
