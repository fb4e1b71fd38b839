#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The include rule of the runtime catches every spelling of a game include and lets the
# runtime's own and the system's headers pass: each line below, alone in a runtime file.
set -uo pipefail
check=$(dirname "$0")/runtime_includes.sh
folder=$(mktemp -d "${TMPDIR:-/tmp}/varnel-includes.XXXXXX")
trap 'rm -rf "$folder"' EXIT

failures=0
expect() {
    local want=$1 line=$2
    printf '%s\n' "$line" >"$folder/probe.h"
    if bash "$check" "$folder" 2>/dev/null; then got=pass; else got=fail; fi
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' should $want the rule" >&2
        failures=1
    fi
}
expect fail '#include "game/state.h"'
expect fail '#include "game/piece.h"'
expect fail '#include "control/commands.h"'
expect fail '#include "window/form1.h"'
expect fail '#include <window/form1.h>'
expect fail '#include "./game/state.h"'
expect fail '#include "../form1.h"'
expect fail '#include "../../game/state.h"'
expect fail '  #  include "game/state.h"'
expect fail '#include"game/state.h"'
expect pass '#include "window/runtime/form.h"'
expect pass '#include <QWidget>'
expect pass '#include <memory>'
expect pass '// A comment that names game/state.h is not an include.'
exit $failures
