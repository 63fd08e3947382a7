#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/src/bin/gvane32 ]; then
  exec build/src/bin/gvane32 "$@"
elif [ -x build/src/bin/gvane-cli ]; then
  exec build/src/bin/gvane-cli "$@"
else
  echo "Built:"; find build -maxdepth 3 -type f -perm -u+x -name 'gvane*' -o -maxdepth 3 -name 'test_*' -type f -perm -u+x
fi
