# SPDX-License-Identifier: MIT
# Sourced by every shell test but the end-to-end ones (whose lib.sh adds a screenshot to its fail):
# the one way a test fails. `fail` says what is wrong on stderr, headed "FAIL:", and ends the test at
# once; `flaw` says it alike and lets the test go on to its other cases; `verdict` then ends such a
# test, failing when a flaw was said.
failures=0
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}
flaw() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}
verdict() { ((failures == 0)) || exit 1; }
