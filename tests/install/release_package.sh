#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A build without debug information, as a Release build is, packs the game stripped and no debug package beside
# it, since there would be nothing in it; umask 002 gives the same modes as any other.
#   release_package.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
# shellcheck source=../fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"
# shellcheck source=clean_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/clean_build.sh"

rm -rf "$work"
mkdir -p "$work"
clean_build "$source_dir" "$work/varnel" "$work/build.log" 002 -DCMAKE_BUILD_TYPE=Release

arch=$(dpkg --print-architecture)
deb=$packages/varnel_${version}_$arch.deb
[[ -f $deb ]] || fail "no $deb"
made=$(cd "$packages" && ls ./*.deb)
[[ $made == "./varnel_${version}_$arch.deb" ]] || fail "a build without debug information made: $made"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/varnel >"$work/game"
sections=$(readelf -SW "$work/game")
for section in .debug_info .symtab .gnu_debuglink .comment; do
    if grep -qF " $section " <<<"$sections"; then fail "the packaged game has a section $section"; fi
done
modes=$(dpkg-deb -c "$deb" | awk '{ print $1 }' | sort -u | tr '\n' ' ')
[[ $modes == "-rw-r--r-- -rwxr-xr-x drwxr-xr-x " ]] || fail "the package's entries have the modes $modes"
status=0
# lintian leaves files of its own in TMPDIR: the test's.
mkdir -p "$work/tmp"
TMPDIR=$work/tmp lintian --fail-on error,warning --pedantic "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root' "$work/lintian.txt" || true
((status == 0)) || fail "lintian reports errors or warnings (status $status)"
echo "a Release build packs the game stripped, without a debug package"
