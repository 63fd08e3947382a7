#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the normal build, the core again under ASan+UBSan, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== core links no Qt"
if grep -rnE '#include\s*<Q' src/core; then
  echo "error: the core must not include Qt" >&2
  exit 1
fi

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --timeout 120 -j "$jobs"

# The same tests again where a machine may differ: years ahead, two seconds before midnight on the
# last day of February (each test program starts there and its clock runs on, so the day turns
# inside the longer ones), and under a German locale. The install tests run the packaged programs
# as a user would (man-db's sandbox refuses the fake clock) and are left out of these runs.
echo "== again with the clock moved ahead"
faketime -f "@2031-02-28 23:59:58" \
  ctest --test-dir build --output-on-failure --timeout 120 -j "$jobs" -E '^(install|package)$'

echo "== again under de_DE.UTF-8"
if ! locale -a | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
LC_ALL=de_DE.UTF-8 ctest --test-dir build --output-on-failure --timeout 120 -j "$jobs" -E '^(install|package)$'

echo "== core under ASan+UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGOALVANE_SANITIZE=ON \
  -DGOALVANE_UI=OFF -DGOALVANE_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure --timeout 300 -j "$jobs"

echo "== fuzz targets, a short run each"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOALVANE_FUZZ=ON \
  -DGOALVANE_TESTS=OFF -DGOALVANE_BENCH=OFF -DGOALVANE_UI=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
seconds=${GOALVANE_FUZZ_SECONDS:-20}
# The targets run side by side; each one's log is shown when it fails.
fuzzwork=$(mktemp -d)
pids=()
names=()
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  mkdir -p "$fuzzwork/$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$fuzzwork/$name/"
  echo "-- $name (${seconds}s)"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$fuzzwork/$name" \
    >"$fuzzwork/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz target ${names[$i]} failed:"
    tail -50 "$fuzzwork/${names[$i]}.log"
    failed=1
  fi
done
rm -rf "$fuzzwork"
[ "$failed" -eq 0 ] || exit 1
echo "== all tests passed"
