#!/bin/bash
# Starts Goalvane as the desktop menu does, from its desktop entry, with / as the current
# directory and a fresh home, and waits until it has saved its new database in the per-user data
# folder; then ends it and checks where the settings file says its data folder is.
#   start-from-menu.sh DESKTOP_FILE BIN_DIR HOME EXPECTED_HOMEDIR
set -euo pipefail
desktop_file=$1 bin_dir=$2 home=$3 expected_homedir=$4

exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
command=${exec_line// %f/}
mkdir -p "$home"
cd /
HOME=$home PATH=$bin_dir:$PATH XDG_CONFIG_HOME= XDG_DATA_HOME= $command &
pid=$!
data_file=$home/.local/share/goalvane/soccer.stk
for _ in $(seq 200); do
  [ -s "$data_file" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before saving $data_file" >&2; exit 1; }
  sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -s "$data_file" ] || { echo "no data file in the per-user folder: $data_file" >&2; exit 1; }

settings=$(tr -d '\r' <"$home/.config/goalvane/gvane32.ini")
grep -qx "LastDataFile=$data_file" <<<"$settings" || { echo "LastDataFile is not $data_file: $settings" >&2; exit 1; }
grep -qx "HomeDir=$expected_homedir" <<<"$settings" || { echo "HomeDir is not $expected_homedir: $settings" >&2; exit 1; }
[ ! -e /soccer.stk ] || { echo "a data file was made in the current directory /" >&2; exit 1; }
