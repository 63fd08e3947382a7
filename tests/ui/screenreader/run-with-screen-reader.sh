#!/usr/bin/env bash
# Runs gvane32 on the demo database on an X display of its own (Xvfb) with the desktop's
# accessibility bus (AT-SPI) in a D-Bus session of its own, and reads its main window over the
# bus as a screen reader does (read-main-window.py).
# Usage: run-with-screen-reader.sh GVANE32 GVANE_CLI
# Exits 77 (CTest: skipped) when Xvfb, D-Bus, the bus launcher or pyatspi is not installed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
gvane32=$1
cli=$2
if ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null ||
   [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "Xvfb, dbus-run-session, at-spi2-core or python3-pyatspi is not installed: skipped"
  exit 77
fi
dbus-run-session -- true 2>/dev/null || { echo "no D-Bus session can be started: skipped"; exit 77; }
work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../xvfb-display.sh
. "$(dirname "$0")/../xvfb-display.sh"
start_xvfb "$work"

# A user of their own: the demo database as the data file, the first-start help already seen.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/goalvane" "$XDG_DATA_HOME/goalvane" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$cli" demo "$XDG_DATA_HOME/goalvane/soccer.stk" >/dev/null || { echo "gvane-cli demo failed"; exit 1; }
"$cli" tables "$XDG_DATA_HOME/goalvane/soccer.stk" --page 1 >"$work/tables.txt"
printf '[User]\nFirstStartUp=0\n[Files]\nLastDataFile=%s\n' "$XDG_DATA_HOME/goalvane/soccer.stk" \
  >"$XDG_CONFIG_HOME/goalvane/gvane32.ini"

# Qt offers its windows on the accessibility bus whether or not a screen reader has asked.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
  "$1" >"$2/gvane32.log" 2>&1 &
  program=$!
  /usr/bin/python3 "$3/read-main-window.py" "$2/tables.txt"
  status=$?
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  [ $status -ne 0 ] && cat "$2/gvane32.log"
  exit $status
' run "$gvane32" "$work" "$here" 2>"$work/bus.log"
status=$?
[ $status -ne 0 ] && cat "$work/bus.log"
exit $status
