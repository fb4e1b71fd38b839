#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game as a player installs it: `cmake --install` into a temporary root, started by the command of
# its desktop entry. Its window shows the well and the buttons, its class is the entry's
# StartupWMClass whatever the program file is called, and it reads nothing of the source or build tree.
#   installed.sh BUILD_DIR SOURCE_DIR
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=$(readlink -f "$1") source_dir=$(readlink -f "$2")

root=$E2E_TMP/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2 && fail "cmake --install"; }
desktop=$root/usr/share/applications/org.varnel.Varnel.desktop
entry() { sed -n "s/^$1=//p" "$desktop"; }
command=$root$(entry Exec) # the entry's path, within the temporary root
wm_class=$(entry StartupWMClass)
[[ -n $wm_class ]] || fail "the desktop entry has no StartupWMClass"

# "instance", "class" of the game's window
window_class() { xprop -id "$(window_id)" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p'; }

start_all "$command"
expect_client_pixel 100 200 '#000000' # the well
expect_button start 279 165
expect_button exit 378 165
[[ $(window_class) == "\"varnel\", \"$wm_class\"" ]] || fail "WM_CLASS is $(window_class), the entry wants $wm_class"

# Every file the running game has mapped (libraries, plugins, fonts) lies outside both trees.
maps=$(awk '$6 ~ /^\// { print $6 }' "/proc/$E2E_APP_PID/maps" | sort -u)
[[ $maps == *"$root/usr/"* ]] || fail "the maps of the game do not show the installed program: $maps"
# The temporary root may itself lie within the build tree, in the suite's TMPDIR.
if grep -E "^($source_dir|$build)/" <<<"$maps" | grep -v "^$root/"; then
    fail "the installed game uses files of the source or build tree"
fi

key ctrl+x
wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the installed game"

# Under another file name the class stays the entry's: the desktop still finds the window's entry.
ln -s "$command" "$E2E_TMP/another-name"
start_app "$E2E_TMP/another-name"
[[ $(window_class) == "\"another-name\", \"$wm_class\"" ]] ||
    fail "started as another-name, WM_CLASS is $(window_class)"
log "installed game: window shown, class $wm_class, nothing read from the build or source tree"
