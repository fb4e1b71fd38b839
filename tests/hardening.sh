#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game is built hardened: hardening-check passes every line that a Debian 12 binary can pass. Control flow
# integrity cannot: Debian 12's C start files carry no CET note, so no program linked with them gets one (ls
# fails that line too). A builder's own CPPFLAGS, CXXFLAGS and LDFLAGS are added to the hardening flags; a
# protection they choose themselves, either way, is theirs. A build with dpkg-buildflags exported by hand, as a
# packager's script does, is as hardened as the plain one.
#   hardening.sh VARNEL SOURCE_DIR
set -euo pipefail
varnel=$1 source_dir=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-flags.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# check_binary WHAT BINARY — hardening-check passes it.
check_binary() {
    local report
    report=$(hardening-check --nocfprotection "$2") || flaw "$1: hardening-check:"$'\n'"$report"
    echo "$report"
    for line in 'Position Independent Executable: yes' 'Stack protected: yes' 'Fortify Source functions: yes' \
        'Read-only relocations: yes' 'Immediate binding: yes'; do
        grep -q "$line" <<<"$report" || flaw "$1: no '$line'"
    done
    if grep -q 'Stack clash protection: no' <<<"$report"; then flaw "$1: no stack clash protection"; fi
}
check_binary "the build" "$varnel"

# configure BUILD [VAR=VALUE...] [-- CMAKE_ARGUMENT...] — a fresh tree configured under that environment.
configure() {
    local build=$1 environment=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do environment+=("$1") && shift; done
    (($# == 0)) || shift
    rm -rf "$build"
    env -u CPPFLAGS -u CXXFLAGS -u LDFLAGS "${environment[@]}" cmake -S "$source_dir" -B "$build" -G Ninja \
        -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$tmp/configure.log" 2>&1 ||
        { cat "$tmp/configure.log" >&2 && fail "configure with ${environment[*]} $*"; }
}

# The compile and link commands of the game, for each builder: the flags that must be there and those that
# must not.
own='-fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now'
cases=(
    "plain|$own|"
    "CXXFLAGS=-O1|$own -O1|"
    "LDFLAGS=-Wl,-O1|$own -Wl,-O1|"
    "CPPFLAGS=-DVARNEL_PROBE=1|$own -DVARNEL_PROBE=1|"
    "CXXFLAGS=-fno-stack-protector|-fno-stack-protector -D_FORTIFY_SOURCE=2 -Wl,-z,now|-fstack-protector-strong"
    "CPPFLAGS=-U_FORTIFY_SOURCE|-U_FORTIFY_SOURCE -fstack-protector-strong|-D_FORTIFY_SOURCE=2"
    "CPPFLAGS=-D_FORTIFY_SOURCE=3|-D_FORTIFY_SOURCE=3|-D_FORTIFY_SOURCE=2"
    "LDFLAGS=-Wl,-z,lazy|-Wl,-z,lazy -Wl,-z,relro -fcf-protection|-Wl,-z,now"
    "CXXFLAGS=-fcf-protection=none|-fcf-protection=none -fstack-clash-protection|-fcf-protection"
    "-- -DVARNEL_HARDENING=OFF||$own"
)
for case in "${cases[@]}"; do
    IFS='|' read -r builder present absent <<<"$case"
    # shellcheck disable=SC2086 # the builder is words: an assignment, or -- and CMake's arguments
    if [[ $builder == plain ]]; then configure "$tmp/build"; else configure "$tmp/build" $builder; fi
    commands=$(ninja -C "$tmp/build" -t commands varnel)
    for flag in $present; do
        grep -q -- " $flag\\b" <<<"$commands" || flaw "with $builder the build does not use $flag"
    done
    for flag in $absent; do
        if grep -q -- " $flag\\( \\|$\\)" <<<"$commands"; then flaw "with $builder the build still uses $flag"; fi
    done
done

# A packager's build: dpkg-buildflags exported, then cmake as usual.
(
    eval "$(dpkg-buildflags --export=sh)"
    configure "$tmp/packager" "CPPFLAGS=$CPPFLAGS" "CXXFLAGS=$CXXFLAGS" "LDFLAGS=$LDFLAGS"
)
cmake --build "$tmp/packager" --target varnel >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log" >&2 && fail "the build with dpkg-buildflags exported"; }
check_binary "the build with dpkg-buildflags exported" "$tmp/packager/varnel"

verdict
echo "hardened, with and without a builder's flags; a builder's own choice stands"
