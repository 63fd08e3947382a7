#!/bin/bash
# Installs the build into a scratch DESTDIR and checks what a desktop expects of it: the files in
# their folders, the desktop entry, the AppStream file, the MIME types (a data file is recognised
# by its header alone), the manual pages, every gvane-cli command and printed report and its
# completion run from there, and the program started from its menu entry with its data in the
# per-user folder.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/dest
prefix=/usr/local
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null
root=$dest$prefix
fail() { echo "install test: $*" >&2; exit 1; }
# Whether the input holds a match; unlike grep -q it reads all of it, so the command before it is
# never cut off by a closed pipe (which pipefail would take for a failure).
has() { grep "$@" >/dev/null; }

for file in bin/gvane32 bin/gvane16 bin/gvane-cli libexec/goalvane/gvane-cli-print bin/sched share/goalvane/MASTER.CFG share/goalvane/SCHEDULE.SCH \
  share/applications/goalvane.desktop share/metainfo/org.goalvane.Goalvane.metainfo.xml \
  share/mime/packages/goalvane.xml share/icons/hicolor/scalable/apps/goalvane.svg \
  share/icons/hicolor/48x48/apps/goalvane.png share/icons/hicolor/256x256/apps/goalvane.png \
  share/man/man1/gvane32.1.gz share/man/man1/gvane16.1.gz share/man/man1/gvane-cli.1.gz \
  share/man/man1/sched.1.gz \
  share/bash-completion/completions/gvane-cli; do
  [ -s "$root/$file" ] || fail "missing $prefix/$file"
done
[ -z "$(find "$dest" -path "$root" -prune -o -type f -print)" ] || fail "files outside $prefix"
[ "$(stat -c %s "$root/share/goalvane/SCHEDULE.SCH")" -eq 37800 ] || fail "SCHEDULE.SCH is not 37800 bytes"
cmp -s "$root/share/goalvane/MASTER.CFG" "$build/bin/MASTER.CFG" || fail "MASTER.CFG differs from the built one"

desktop-file-validate "$root/share/applications/goalvane.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.goalvane.Goalvane.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$root/share/metainfo/org.goalvane.Goalvane.metainfo.xml"
file "$root/share/icons/hicolor/48x48/apps/goalvane.png" | has "48 x 48" || fail "the 48x48 icon is not 48x48"

# Manual pages: made from the programs' --help, readable by man.
zcat "$root/share/man/man1/gvane-cli.1.gz" | has '^\.SS export' || fail "gvane-cli(1) lacks its commands"
MANWIDTH=100 man -l "$root/share/man/man1/gvane-cli.1.gz" 2>/dev/null | has "offsets NAME  *show a team's offsets" ||
  fail "gvane-cli(1) lacks the actions of team"
zcat "$root/share/man/man1/gvane32.1.gz" | has 'XDG_DATA_HOME' || fail "gvane32(1) does not say where the data lives"
MANWIDTH=80 man -l "$root/share/man/man1/sched.1.gz" 2>/dev/null | has "SCHEDULE.SCH" || fail "sched(1) does not render"
MANWIDTH=80 man -l "$root/share/man/man1/gvane16.1.gz" 2>/dev/null | has "gvane16.ini" || fail "gvane16(1) does not render"

# gvane-cli from the installed folder: it finds SCHEDULE.SCH and MASTER.CFG in share/goalvane.
"$root/bin/gvane-cli" --help | has "^  demo" || fail "gvane-cli --help"
(cd "$work" && "$root/bin/gvane-cli" demo demo.stk >/dev/null) || fail "installed gvane-cli demo"
"$root/bin/gvane-cli" info "$work/demo.stk" | has "teams" || fail "installed gvane-cli info"
# Only print loads Qt Gui, in the helper it runs from libexec.
readelf -d "$root/bin/gvane-cli" | has 'NEEDED.*libQt6' && fail "gvane-cli links Qt"
"$(dirname "$0")/run-installed.sh" "$root/bin" "$work/run"

# Completion of commands and options, as bash offers it.
completion() {
  PATH=$root/bin:$PATH bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _gvane_cli; echo "${COMPREPLY[*]}"' \
    _ "$root/share/bash-completion/completions/gvane-cli" "$@"
}
[ "$(completion gvane-cli ex)" = "export" ] || fail "completion of a command: $(completion gvane-cli ex)"
[ "$(completion gvane-cli export --f)" = "--from" ] || fail "completion of an option: $(completion gvane-cli export --f)"
[ "$(completion gvane-cli schedule --start '')" = "" ] || fail "completion after an option taking a date"
[ "$(completion gvane-cli team league.stk m)" = "move" ] || fail "completion of an action: $(completion gvane-cli team league.stk m)"
[ "$(completion gvane-cli perm league.stk 1 m)" = "mark" ] || fail "completion of a perm action: $(completion gvane-cli perm league.stk 1 m)"
[ "$(completion gvane-cli options league.stk unix on coupon)" = "coupon-size" ] || fail "completion of an option name: $(completion gvane-cli options league.stk unix on coupon)"

# The MIME types in a scratch database: a data file by its header alone, by its name in any case,
# exchange, configuration and perm files by name; other files are not taken.
mime=$work/mime
mkdir -p "$mime/mime/packages"
cp "$root/share/mime/packages/goalvane.xml" "$mime/mime/packages/"
update-mime-database "$mime/mime"
"$root/bin/gvane-cli" new "$work/league.stk" >/dev/null
cp "$work/league.stk" "$work/league-backup"
cp "$work/league.stk" "$work/LEAGUE.STK"
printf 'FILE(LEAGUE.STK)\r\n' >"$work/19970816.LGX"
printf 'not a league\n' >"$work/notes"
head -c 64 /dev/urandom >"$work/random"
filetype() { XDG_CURRENT_DESKTOP= XDG_DATA_HOME=$mime XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$1"; }
while read -r name type; do
  [ "$(filetype "$work/$name")" = "$type" ] || fail "$name is $(filetype "$work/$name"), not $type"
done <<TYPES
league-backup application/x-goalvane-data
LEAGUE.STK application/x-goalvane-data
19970816.LGX application/x-goalvane-exchange
notes text/plain
TYPES
cp "$root/share/goalvane/MASTER.CFG" "$work/layout.cfg"
[ "$(filetype "$work/layout.cfg")" = "application/x-goalvane-configuration" ] || fail "a .cfg file"
case "$(filetype "$work/random")" in application/x-goalvane-*) fail "random bytes taken for a Goalvane file" ;; esac

# Started from the menu (offscreen here): the data file goes to the per-user folder and the
# program reads MASTER.CFG from the installed share folder.
QT_QPA_PLATFORM=offscreen "$(dirname "$0")/start-from-menu.sh" "$root/share/applications/goalvane.desktop" \
  "$root/bin" "$work/home" "$root/share/goalvane/"
echo "install test passed"
