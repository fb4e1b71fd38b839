#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game is built hardened: hardening-check passes every line that a Debian 12 binary can pass. Control flow
# integrity cannot: Debian 12's C start files carry no CET note, so no program linked with them gets one (ls
# fails that line too). A builder's own CXXFLAGS or LDFLAGS replace the hardening flags altogether.
#   hardening.sh VARNEL SOURCE_DIR
set -euo pipefail
varnel=$1 source_dir=$2

report=$(hardening-check --nocfprotection "$varnel") || { echo "FAIL: hardening-check:" >&2 && echo "$report" >&2 && exit 1; }
echo "$report"
for line in 'Position Independent Executable: yes' 'Stack protected: yes' 'Fortify Source functions: yes' \
    'Read-only relocations: yes' 'Immediate binding: yes'; do
    grep -q "$line" <<<"$report" || { echo "FAIL: no '$line'" >&2 && exit 1; }
done
if grep -q 'Stack clash protection: no' <<<"$report"; then echo "FAIL: no stack clash protection" >&2 && exit 1; fi

# flags_of ENV... — the compile and link commands of the game in a fresh tree configured under that environment.
flags_of() {
    local build
    build=$(mktemp -d "${TMPDIR:-/tmp}/varnel-flags.XXXXXX")
    env "$@" cmake -S "$source_dir" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        >"$build/configure.log" || { cat "$build/configure.log" >&2 && rm -rf "$build" && exit 1; }
    ninja -C "$build" -t commands varnel
    rm -rf "$build"
}
own=(-fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2 -Wl,-z,now)
plain=$(flags_of -u CXXFLAGS -u LDFLAGS)
for flag in "${own[@]}"; do
    grep -q -- "$flag" <<<"$plain" || { echo "FAIL: a plain build does not use $flag" >&2 && exit 1; }
done
for builder in CXXFLAGS=-O1 LDFLAGS=-Wl,-O1; do
    theirs=$(flags_of -u CXXFLAGS -u LDFLAGS "$builder")
    for flag in "${own[@]}"; do
        if grep -q -- "$flag" <<<"$theirs"; then echo "FAIL: with $builder the build still adds $flag" >&2 && exit 1; fi
    done
done
echo "a builder's CXXFLAGS or LDFLAGS replace the hardening flags"
