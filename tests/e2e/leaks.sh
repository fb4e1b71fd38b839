#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under the sanitizers, a session on a real X server ends without a leak report: the program starts, plays a
# little, opens its menu and leaves by Ctrl+X with status 0. Only libdbus's buffer is suppressed (tests/lsan.supp),
# so a leak of ours makes LeakSanitizer end the program with a non-zero status.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
key Return Left Up Down ctrl+s ctrl+j Escape alt+f Escape Escape
key ctrl+x
wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the program"
if grep -q 'Sanitizer' "$E2E_OUT/$E2E_NAME-app.log"; then
    cat "$E2E_OUT/$E2E_NAME-app.log" >&2
    fail "a sanitizer reported"
fi
((E2E_APP_STATUS == 0)) || fail "the program ended with status $E2E_APP_STATUS"
log "ok: no leak reported"
