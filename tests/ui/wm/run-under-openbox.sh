#!/usr/bin/env bash
# Runs the given test program on an X display of its own (Xvfb) under the openbox window manager,
# so that window placement is checked where a window manager frames and places windows.
# Exits 77 (CTest: skipped) when Xvfb or openbox is not installed.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed: skipped"
  exit 77
fi
work=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../xvfb-display.sh
. "$(dirname "$0")/../xvfb-display.sh"
start_xvfb "$work"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do [ -e "$work/ready" ] && break; sleep 0.05; done
[ -e "$work/ready" ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
