#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A packager's machine, with nothing but Debian's essential and required packages and the run and build groups
# of scripts/deps, and what they depend on: the tree configures with the tests on, leaves out each test whose
# tools are missing with one message naming them, builds the game, and passes the tests it keeps. Asked to require
# every test, the same configuration stops and names what is missing. The machine is made by hiding every other
# package's programs: PATH holds only those of the packages named, CMake looks in no system folder for a program,
# and GoogleTest's CMake package is unfindable.
#   lean_configure.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-lean.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

base=$(dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' | awk '$2 == "yes" || $3 == "required" { print $1 }')
mapfile -t wanted < <("$source_dir/scripts/deps" --list run build)
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "${wanted[@]}" $base 2>/dev/null | grep -v '^ ' | sort -u >"$tmp/lean-packages"
# shellcheck disable=SC2046 # one package a word
dpkg -L $(cat "$tmp/lean-packages") 2>/dev/null | sed -n 's|^\(/usr\)\?/s\?bin/\([^/]*\)$|\2|p' | sort -u \
    >"$tmp/lean-programs" || true
mkdir "$tmp/bin"
for program in /usr/bin/* /usr/sbin/* /bin/* /sbin/*; do
    name=${program##*/}
    [[ -e $tmp/bin/$name ]] && continue
    # A program of the lean packages, or an alternative that leads to one.
    if grep -qxF "$name" "$tmp/lean-programs" || grep -qxF "$(basename "$(readlink -f "$program")")" "$tmp/lean-programs"; then
        ln -s "$program" "$tmp/bin/$name"
    fi
done
[[ -e $tmp/bin/cmake && -e $tmp/bin/g++ ]] || fail "the lean machine lacks cmake or g++"
[[ ! -e $tmp/bin/clang-format && ! -e $tmp/bin/lintian ]] || fail "the lean machine still has the test tools"

# configure BUILD [CMAKE_ARGUMENT...] — on the lean machine; its output is in BUILD.log.
configure() {
    local build=$1
    shift
    env -u CMAKE_GENERATOR PATH="$tmp/bin" cmake -S "$source_dir" -B "$build" -G Ninja \
        "-DCMAKE_IGNORE_PATH=/usr/bin;/bin;/usr/sbin;/sbin;/usr/local/bin;/usr/local/sbin" \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON "$@" >"$build.log" 2>&1
}

configure "$tmp/lean" || { cat "$tmp/lean.log" >&2 && fail "the lean configuration failed"; }
messages=$(grep -c 'left out' "$tmp/lean.log" || true)
((messages == 1)) || { cat "$tmp/lean.log" >&2 && fail "$messages messages on the tests left out, not one"; }
message=$(grep 'left out' "$tmp/lean.log")
echo "$message"
for tool in clang-format reuse GoogleTest; do
    grep -qF "$tool" <<<"$message" || fail "the message does not name $tool"
done
# What the message names as missing is missing.
named=$(sed 's/^-- Tests left out for want of \(.*\) (scripts\/deps installs them):.*/\1/' <<<"$message")
IFS=, read -ra named <<<"$named"
for tool in "${named[@]}"; do
    tool=${tool# }
    [[ $tool == */* || $tool == GoogleTest || $tool == python3-* || ! -e $tmp/bin/$tool ]] ||
        fail "the message names $tool, which the machine has"
done
tests=$(cd "$tmp/lean" && PATH="$tmp/bin" ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
for left in format licensing lintian runtime_form_test e2e_window debian_package; do
    if grep -qx "$left" <<<"$tests"; then fail "$left is kept, though its tools are missing"; fi
done
for kept in command_line news_without_notes runtime_includes; do
    grep -qx "$kept" <<<"$tests" || fail "$kept is left out, though it needs nothing more"
done
PATH="$tmp/bin" cmake --build "$tmp/lean" --target varnel >"$tmp/build.log" 2>&1 ||
    { cat "$tmp/build.log" >&2 && fail "the game does not build on the lean machine"; }
# The tests that are kept pass there, but this one, which would make a lean machine of its own again.
(cd "$tmp/lean" && PATH="$tmp/bin" ctest -E '^lean_configure$' --output-on-failure) >"$tmp/ctest.log" 2>&1 ||
    { cat "$tmp/ctest.log" >&2 && fail "a test kept on the lean machine fails there"; }

if configure "$tmp/strict" -DVARNEL_REQUIRE_ALL_TESTS=ON; then
    fail "a configuration that requires every test passes on the lean machine"
fi
tr -s ' \n' ' ' <"$tmp/strict.log" | grep -q 'Every test is required, but these are missing: .*clang-format' ||
    { cat "$tmp/strict.log" >&2 && fail "the required configuration does not name what is missing"; }

configure "$tmp/off" -DBUILD_TESTING=OFF || { cat "$tmp/off.log" >&2 && fail "the configuration without tests"; }
if grep 'left out' "$tmp/off.log"; then fail "a configuration without tests speaks of tests left out"; fi
echo "the lean machine configures, naming its ${#named[@]} missing tools in one message, and builds the game"
