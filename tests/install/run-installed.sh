#!/bin/bash
# Runs every gvane-cli command and prints every report to PDF from an installed tree, in a clean
# environment (no build tree on any path, the C locale), as a user of the package would.
#   run-installed.sh BIN_DIR WORK_DIR
set -euo pipefail
bin=$1 work=$2
fail() { echo "installed gvane-cli: $*" >&2; exit 1; }
mkdir -p "$work/home"
cd "$work"
run() { env -i PATH=/usr/bin:/bin HOME="$work/home" "$bin/gvane-cli" "$@"; }
quiet() { run "$@" >/dev/null || fail "$*"; }
shows() { # shows TEXT COMMAND...: the command succeeds and its output holds TEXT
  local text=$1
  shift
  run "$@" >"$work/output" || fail "$*"
  grep -qF "$text" "$work/output" || fail "$*: no \"$text\" in $(cat "$work/output")"
}

shows "gvane-cli 8.10.06" --version
quiet demo D.STK
quiet info D.STK
quiet new N.STK --league Premier --division First
quiet league N.STK add Second
quiet league N.STK list
quiet division N.STK list
quiet team D.STK list
quiet team D.STK offsets "Queensbury Town" --points -3
quiet replace D.STK add "Queensbury Town FC" "Queensbury Town"
quiet recalc D.STK
shows "Queensbury Town" tables D.STK
shows "Ashby Rovers" fixtures D.STK 20241116
shows "Pred" predict D.STK 20241116
quiet stats D.STK 20240801 20250531
quiet graph D.STK 20240801 20250531
quiet backtest D.STK 20240801 20250531
quiet export D.STK OUT.LGX --from 20240801 --to 20250531
[ -s OUT.LGX ] || fail "export wrote nothing"
quiet import D.STK OUT.LGX
quiet publish D.STK site
[ -s site/index.html ] || fail "publish wrote no index.html"
shows "Queensbury Town" schedule D.STK --division "Premier Division" --start 20250809 --seed 5

# Every report, through the print helper in libexec (which finds the pattern file in share).
report() {
  run print D.STK "$@" --pdf "$1.pdf" >/dev/null || fail "print $*"
  [ "$(head -c 5 "$1.pdf")" = "%PDF-" ] || fail "print $1 wrote no PDF"
}
report division
report summary
report fixtures 20241116
report team-review "Queensbury Town"
report predictions 20241116
report match-schedule --division "Premier Division" --start 20250809 --seed 5
report team-schedule --division "Premier Division" --start 20250809 --seed 5
echo "every command and report ran from $bin"
