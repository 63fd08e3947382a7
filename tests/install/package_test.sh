#!/bin/bash
# Builds the Debian package with CPack and checks it: its name, version and dependencies, a file
# list with nothing outside /usr, and, unpacked into a scratch root, every gvane-cli command and
# printed report run from there and the program started from its menu entry under Xvfb, finding
# MASTER.CFG and the pattern file in the package's share folder, with its data in the per-user
# folder.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }
# Whether the input holds a match; unlike grep -q it reads all of it, so the command before it is
# never cut off by a closed pipe (which pipefail would take for a failure).
has() { grep "$@" >/dev/null; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$work/out/goalvane_8.10.06_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb: $(ls "$work/out")"

[ "$(dpkg-deb -f "$deb" Package)" = goalvane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 8.10.06 ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libicu72 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
outside=$(grep -v '^\./usr/' <<<"$files" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for file in bin/gvane32 bin/gvane16 bin/gvane-cli bin/sched share/goalvane/MASTER.CFG share/goalvane/SCHEDULE.SCH \
  share/applications/goalvane.desktop share/metainfo/org.goalvane.Goalvane.metainfo.xml \
  share/mime/packages/goalvane.xml share/icons/hicolor/scalable/apps/goalvane.svg \
  share/man/man1/gvane-cli.1.gz share/bash-completion/completions/gvane-cli; do
  grep -qx "\./usr/$file" <<<"$files" || fail "the package lacks /usr/$file"
done

root=$work/root
dpkg -x "$deb" "$root"
"$root/usr/bin/gvane-cli" --help | has "^usage: gvane-cli" || fail "the unpacked gvane-cli --help"
"$(dirname "$0")/run-installed.sh" "$root/usr/bin" "$work/run"
"$root/usr/bin/gvane32" --version | has -x "gvane32 8.10.06.32" || fail "the unpacked gvane32 --version"

xvfb-run -a env -u QT_QPA_PLATFORM "$(dirname "$0")/start-from-menu.sh" \
  "$root/usr/share/applications/goalvane.desktop" "$root/usr/bin" "$work/home" "$root/usr/share/goalvane/"
echo "package test passed"
