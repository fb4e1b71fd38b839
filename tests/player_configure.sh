#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A build with the tests off looks for no test tool and builds nothing but the game: configures the
# tree with GoogleTest and Google Benchmark made unfindable and checks what the build would make.
set -euo pipefail
source_dir=$1
build=$(mktemp -d "${TMPDIR:-/tmp}/varnel-player.XXXXXX")
trap 'rm -rf "$build"' EXIT
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

cmake -S "$source_dir" -B "$build" -G Ninja -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$build/configure.log" ||
    { cat "$build/configure.log" >&2 && fail "configure"; }

if grep -E '^(CLANG_FORMAT|GTest_DIR|benchmark_DIR)[:=]' "$build/CMakeCache.txt" >&2; then
    fail "a build with the tests off looked for a test tool"
fi
executables=$(ninja -C "$build" -t targets all | sed -n 's/^\([^:]*\): CXX_EXECUTABLE_LINKER.*/\1/p')
if [[ $executables != varnel ]]; then
    fail "a build with the tests off makes these programs: $executables"
fi
echo "a build with the tests off makes only: $executables"
