#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program through the dynamic loader it names, as `ld.so PROGRAM` starts it: the process's
# own name, /proc/self/exe, is then the loader's, not the program's.
set -euo pipefail
program=$1
shift
loader=$(readelf -l "$program" | sed -n 's/.*program interpreter: \(.*\)]$/\1/p')
[[ -n $loader ]] || { echo "no loader named in $program" >&2 && exit 1; }
exec "$loader" "$program" "$@"
