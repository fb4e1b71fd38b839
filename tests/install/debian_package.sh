#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a packager makes it: a fresh copy of the tree, built as the README's install builds it (the
# default generator and directories, the tests off), then cpack. The package has its Debian name, its fields, the
# game in /usr/games, hardened and stripped of its compiler notes, the copyright and changelog where Debian wants
# them, folders 0755 and files 0644 or 0755, control and data in xz; its debug information, compressed by dwz, is
# in varnel-dbgsym, where a debugger finds it by the build-id; lintian reports no error and no warning on either.
# The package stays in WORK_DIR/one for the test of a second, identical build.
#   debian_package.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
# shellcheck source=../fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"
# shellcheck source=clean_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/clean_build.sh"

rm -rf "$work"
mkdir -p "$work"
clean_build "$source_dir" "$work/one/varnel" "$work/build.log" 022

arch=$(dpkg --print-architecture)
deb=$packages/varnel_${version}_$arch.deb
dbgsym=$packages/varnel-dbgsym_${version}_$arch.deb
[[ -f $deb && -f $dbgsym ]] || fail "no $deb and $dbgsym; cpack made: $(ls "$packages"/*.*deb 2>/dev/null)"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() { [[ $(field "$1") == "$2" ]] || fail "$1: '$(field "$1")', expected '$2'"; }
expect_field Package varnel
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section games
expect_field Priority optional
expect_field Recommends qt6-wayland
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: '$(field Maintainer)'"
[[ -n $(field Description) ]] || fail "no Description"
# Depends: the fonts by name, the libraries as dpkg-shlibdeps found them in the program.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in fonts-noto-cjk fonts-liberation libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
field Depends | grep -q 'libqt6widgets6 (>= ' || fail "no version for libqt6widgets6: $(field Depends)"

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $NF }')
has() { grep -qE "^$1 root/root \\./$2\$" <<<"$contents" || fail "the package lacks $2 ($1)"; }
has -rwxr-xr-x usr/games/varnel
has -rw-r--r-- usr/share/doc/varnel/copyright
has -rw-r--r-- usr/share/doc/varnel/changelog.gz
has -rw-r--r-- usr/share/man/man6/varnel.6.gz
has -rw-r--r-- usr/share/applications/org.varnel.Varnel.desktop
has -rw-r--r-- usr/share/metainfo/org.varnel.Varnel.metainfo.xml
for size in 16 32 48 64 128 256; do
    has -rw-r--r-- "usr/share/icons/hicolor/${size}x$size/apps/org.varnel.Varnel.png"
done
has -rw-r--r-- usr/share/icons/hicolor/scalable/apps/org.varnel.Varnel.svg
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.varnel.Varnel.desktop |
    grep -qx 'Exec=/usr/games/varnel' || fail "the package's desktop entry does not start /usr/games/varnel"
if grep -E '\./usr/(bin|local)/' <<<"$contents"; then
    fail "the package puts files outside Debian's places for a game"
fi

for package in "$deb" "$dbgsym"; do
    members=$(ar t "$package" | tr '\n' ' ')
    [[ $members == "debian-binary control.tar.xz data.tar.xz " ]] || fail "$(basename "$package")'s members: $members"
    modes=$( (dpkg-deb --ctrl-tarfile "$package" | tar -tvf - && dpkg-deb -c "$package") | awk '{ print $1 }' |
        sort -u | tr '\n' ' ')
    [[ $modes =~ ^(-rw-r--r--\ )?(-rwxr-xr-x\ )?drwxr-xr-x\ (lrwxrwxrwx\ )?$ ]] ||
        fail "$(basename "$package")'s entries have the modes $modes"
done

# The game as packaged: hardened, without the compiler's notes, pointing to its debug information.
game=$work/varnel
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/varnel >"$game"
sections=$(readelf -SW "$game")
for section in .comment .note .debug_info .symtab; do
    if grep -qF " $section " <<<"$sections"; then fail "the packaged game keeps its section $section"; fi
done
grep -qF ' .gnu_debuglink ' <<<"$sections" || fail "the packaged game does not name its debug file"
report=$(hardening-check --nocfprotection "$game") || fail "hardening-check on the packaged game:"$'\n'"$report"
build_id=$(LC_ALL=C readelf -n "$game" | sed -n 's/^ *Build ID: //p')
[[ $build_id =~ ^[0-9a-f]{40}$ ]] || fail "the packaged game has no build-id"

# The debug package, as debhelper makes one: its fields, the debug file by the build-id, its docs the game's.
dbg_field() { dpkg-deb -f "$dbgsym" "$1"; }
for pair in "Package=varnel-dbgsym" "Source=varnel" "Version=$version" "Architecture=$arch" "Section=debug" \
    "Priority=optional" "Depends=varnel (= $version)" "Auto-Built-Package=debug-symbols" "Build-Ids=$build_id"; do
    [[ $(dbg_field "${pair%%=*}") == "${pair#*=}" ]] || fail "varnel-dbgsym's ${pair%%=*}: '$(dbg_field "${pair%%=*}")'"
done
debug_file=usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
dbg_contents=$(dpkg-deb -c "$dbgsym" | awk '{ print $1, $2, $NF }')
grep -qx -- "-rw-r--r-- root/root ./$debug_file" <<<"$dbg_contents" || fail "varnel-dbgsym lacks $debug_file"
grep -qx -- "lrwxrwxrwx root/root varnel" <<<"$dbg_contents" || fail "varnel-dbgsym's docs are not the game's"
rm -rf "$work/dbgsym" && mkdir "$work/dbgsym"
dpkg-deb -x "$dbgsym" "$work/dbgsym" && dpkg-deb -e "$dbgsym" "$work/dbgsym/DEBIAN"
(cd "$work/dbgsym" && md5sum --quiet -c DEBIAN/md5sums) || fail "varnel-dbgsym's md5sums do not match its files"
readelf -SW "$work/dbgsym/$debug_file" | grep -qF ' .debug_info ' || fail "$debug_file holds no debug information"
# dwz shares what the compile units repeat in partial units.
partial=$(readelf --debug-dump=info "$work/dbgsym/$debug_file" 2>/dev/null | grep -c DW_TAG_partial_unit || true)
((partial > 0)) || fail "$debug_file is not compressed by dwz: it has no partial unit"

# Informational and pedantic tags are shown, errors and warnings fail.
status=0
# lintian leaves files of its own in TMPDIR: the test's.
mkdir -p "$work/tmp"
TMPDIR=$work/tmp lintian --fail-on error,warning --display-info --pedantic "$deb" "$dbgsym" >"$work/lintian.txt" 2>&1 ||
    status=$?
grep -v '^running with root' "$work/lintian.txt" || true
((status == 0)) || fail "lintian reports errors or warnings (status $status)"
echo "$(basename "$deb"), $(basename "$dbgsym"): fields, files, sections and lintian as Debian expects"
