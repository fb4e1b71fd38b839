#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a packager makes it: a fresh build with the tests off and the default
# directories, then cpack. The package has its Debian name, its fields, the game in /usr/games,
# the copyright and changelog where Debian wants them, and lintian reports no error and no warning.
#   debian_package.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
fail() { echo "FAIL: $*" >&2 && exit 1; }

rm -rf "$work"
mkdir -p "$work"
quiet() { "$@" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2 && fail "$*"; }; }
quiet cmake -S "$source_dir" -B "$work" -G Ninja -DBUILD_TESTING=OFF
quiet cmake --build "$work" -j "$(nproc)"
(cd "$work" && quiet cpack -G DEB)

arch=$(dpkg --print-architecture)
deb=$work/varnel_${version}_$arch.deb
[[ -f $deb ]] || fail "no $deb; cpack made: $(ls "$work"/*.deb 2>/dev/null)"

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
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.varnel.Varnel.desktop |
    grep -qx 'Exec=/usr/games/varnel' || fail "the package's desktop entry does not start /usr/games/varnel"
if grep -E '\./usr/(bin|local)/' <<<"$contents"; then
    fail "the package puts files outside Debian's places for a game"
fi

# Informational and pedantic tags are shown, errors and warnings fail.
status=0
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root' "$work/lintian.txt" || true
((status == 0)) || fail "lintian reports errors or warnings (status $status)"
echo "$(basename "$deb"): fields, files and lintian as Debian expects"
