#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the directory this command was
# started from. It opens the data file it used last; at its first start soccer.stk in that
# directory when there is one, else in the per-user data folder ($XDG_DATA_HOME/goalvane).
# Arguments are passed on (a data file or an exchange file).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)"
)
exec "$root/build/bin/gvane32" "$@"
