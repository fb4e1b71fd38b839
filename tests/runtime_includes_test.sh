#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The include rule of the runtime catches every spelling of a game include, every include of a room
# that a room may not see and every file outside the rooms, and lets the runtime's own permitted
# headers and the system's pass: each line below, alone in a file of the room named.
set -uo pipefail
check=$(dirname "$0")/runtime_includes.sh
folder=$(mktemp -d "${TMPDIR:-/tmp}/varnel-includes.XXXXXX")
trap 'rm -rf "$folder"' EXIT

# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
expect() {
    local want=$1 place=$2 line=$3
    rm -rf "${folder:?}"/*
    mkdir -p "$(dirname "$folder/$place")"
    printf '%s\n' "$line" >"$folder/$place"
    if bash "$check" "$folder" 2>/dev/null; then got=pass; else got=fail; fi
    if [[ $got != "$want" ]]; then
        flaw "'$line' in $place should $want the rule"
    fi
}
expect fail form/probe.h '#include "game/state.h"'
expect fail form/probe.h '#include "game/piece.h"'
expect fail form/probe.h '#include "control/commands.h"'
expect fail form/probe.h '#include "window/form1.h"'
expect fail form/probe.h '#include <window/form1.h>'
expect fail form/probe.h '#include "./game/state.h"'
expect fail form/probe.h '#include "../form1.h"'
expect fail form/probe.h '#include "../../game/state.h"'
expect fail form/probe.h '  #  include "game/state.h"'
expect fail form/probe.h '#include"game/state.h"'
expect fail paint/probe.h '#include "window/runtime/form/native.h"'
expect fail paint/probe.cpp '#include "window/runtime/access/accessible.h"'
expect fail form/probe.cpp '#include "window/runtime/start/application.h"'
expect fail access/probe.cpp '#include "window/runtime/start/stall_watch.h"'
expect fail probe.h '#include <memory>'
expect fail other/probe.h '#include <memory>'
expect pass form/probe.h '#include "window/runtime/form/form.h"'
expect pass form/probe.cpp '#include "window/runtime/paint/raster.h"'
expect pass form/probe.cpp '#include "window/runtime/access/accessible.h"'
expect pass access/probe.cpp '#include "window/runtime/form/native.h"'
expect pass start/probe.cpp '#include "window/runtime/form/form.h"'
expect pass start/probe.cpp '#include "window/runtime/start/stall_watch.h"'
expect pass paint/probe.h '#include "window/runtime/paint/picture.h"'
expect pass paint/probe.h '#include <QWidget>'
expect pass paint/probe.h '#include <memory>'
expect pass form/probe.h '// A comment that names game/state.h is not an include.'
verdict
