#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two builds of the package from two copies of the tree, in folders of different names and depths, with different
# file times, one configured as the README's install is (Makefiles, umask 022) and one by the deb preset (Ninja,
# umask 077), give the very same bytes: no time, path, order, umask or generator of the build machine reaches the
# package or its debug package. The first build is the debian_package test's.
#   reproducible.sh SOURCE_DIR FIRST_PACKAGES_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 first=$2 work=$3 version=$4
# shellcheck source=../fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"
# shellcheck source=clean_build.sh
source "$(dirname "${BASH_SOURCE[0]}")/clean_build.sh"

rm -rf "$work"
mkdir -p "$work"
clean_build "$source_dir" "$work/second/a-longer-name/src" "$work/build.log" 077 deb

arch=$(dpkg --print-architecture)
for name in "varnel_${version}_$arch.deb" "varnel-dbgsym_${version}_$arch.deb"; do
    [[ -f $first/$name ]] || fail "no first build of $name in $first"
    cmp -s "$first/$name" "$packages/$name" && continue
    flaw "$name differs between the two builds"
    for part in "ar tv" "dpkg-deb -I" "dpkg-deb -c"; do
        # shellcheck disable=SC2086 # the part is a command of words
        diff <($part "$first/$name" 2>&1) <($part "$packages/$name" 2>&1) | sed "s/^/    $part: /" >&2 || true
    done
done
verdict
echo "two builds in $(dirname "$(dirname "$first")") and $work/second/a-longer-name/src give the same packages"
