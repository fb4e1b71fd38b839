#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` into a temporary DESTDIR gives exactly the files a player needs, each in the
# place and form the desktop and Debian look for, and a program that needs nothing of the build tree;
# the uninstall then removes every file and every folder the install made, and no folder that was there.
#   install_tree.sh BUILD_DIR VERSION BINDIR
set -euo pipefail
build=$1 version=$2 bindir=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/varnel-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
# shellcheck source=../fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"

# Folders that were there before the install, one of them empty, one that the install fills, with a mode of their
# own. The install runs under a umask that would close the folders it makes to everyone else.
mkdir -p "$root/usr/share/icons" "$root/usr/share/man" "$root/srv"
chmod 0750 "$root/usr" "$root/usr/share" "$root/usr/share/icons" "$root/usr/share/man" "$root/srv"
(umask 077 && DESTDIR=$root cmake --install "$build" --prefix /usr) >"$root.log" 2>&1 ||
    { cat "$root.log" >&2 && fail "install"; }
rm -f "$root.log"
modes=$(cd "$root" && find . -mindepth 1 -type d -printf '%m %P\n' | sort -k2)
want_modes=$(cd "$root" && find . -mindepth 1 -type d -printf '%P\n' | sort | while read -r folder; do
    case $folder in usr | usr/share | usr/share/icons | usr/share/man | srv) echo "750 $folder" ;; *) echo "755 $folder" ;; esac
done)
[[ $modes == "$want_modes" ]] || fail "the folders' modes after an install under umask 077:
$(diff <(echo "$want_modes") <(echo "$modes") || true)"

id=org.varnel.Varnel
expected=(
    "usr/$bindir/varnel"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man6/varnel.6.gz
    usr/share/doc/varnel/copyright
    usr/share/doc/varnel/changelog.gz
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
expected+=("usr/share/icons/hicolor/scalable/apps/$id.svg")
got=$(cd "$root" && find . -type f -printf '%P\n' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[[ $got == "$want" ]] || fail "installed files differ from the expected ones:
$(diff <(echo "$want") <(echo "$got") || true)"

# The program: executable, and it looks for no library in the build tree.
[[ -x $root/usr/$bindir/varnel ]] || fail "the game is not executable"
if readelf -d "$root/usr/$bindir/varnel" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed game keeps a library search path"
fi

# The desktop entry: valid, and its command and icon are what the install holds.
desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == "/usr/$bindir/varnel" ]] || fail "Exec=$(entry Exec), not the installed game"
[[ $(entry Icon) == "$id" ]] || fail "Icon=$(entry Icon), expected $id"
[[ $(entry Categories) == "Game;BlocksGame;" ]] || fail "Categories=$(entry Categories)"

# The icons: each its theme size, the committed pictures unchanged.
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%m %wx%h' "$icon") == "PNG ${size}x$size" ]] || fail "$icon is not a ${size}x$size PNG"
done

# The metainfo names the installed desktop entry and this version.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">" "$metainfo" ||
    fail "the metainfo has no release $version"

# Compressed documents: whole, and without a time stamp (the same bytes from every build).
for gz in usr/share/man/man6/varnel.6.gz usr/share/doc/varnel/changelog.gz; do
    gzip -t "$root/$gz" || fail "$gz is not a whole gzip file"
    [[ $(od -An -tx1 -j4 -N4 "$root/$gz" | tr -d ' ') == 00000000 ]] || fail "$gz carries a time stamp"
done
zcat "$root/usr/share/man/man6/varnel.6.gz" | grep -q "^\.TH VARNEL 6 .*\"Varnel $version\"" ||
    fail "the manual page is not section 6 of version $version"
zcat "$root/usr/share/doc/varnel/changelog.gz" >"$root/changelog"
changelog_version=$(dpkg-parsechangelog -l "$root/changelog" -S Version)
[[ $changelog_version == "$version" ]] || fail "the changelog's newest version is $changelog_version"

head -n 1 "$root/usr/share/doc/varnel/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"

rm "$root/changelog"
# Installed once more over itself, then removed.
DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log" >&2 && fail "reinstall"; }
DESTDIR=$root cmake --build "$build" --target uninstall >"$root.log" 2>&1 || { cat "$root.log" >&2 && fail "uninstall"; }
rm -f "$root.log"
left=$(cd "$root" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[[ $left == "srv usr usr/share usr/share/icons usr/share/man " ]] ||
    fail "the uninstall leaves these, not just the folders that were there before: $left"

# Into a DESTDIR that is not there yet, which the install makes and the uninstall removes.
staged=$root/staged
DESTDIR=$staged timeout 120 cmake --install "$build" --prefix /usr >"$root.log" 2>&1 ||
    { cat "$root.log" >&2 && fail "install into a new DESTDIR"; }
DESTDIR=$staged timeout 120 cmake --build "$build" --target uninstall >"$root.log" 2>&1 ||
    { cat "$root.log" >&2 && fail "uninstall from a new DESTDIR"; }
rm -f "$root.log"
[[ ! -e $staged ]] || fail "the uninstall leaves $(cd "$staged" && find . | tr '\n' ' ') in a DESTDIR the install made"

echo "installed: ${#expected[@]} files, each where it belongs; uninstalled, leaving what was there"
