# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# End-to-end helpers: a private X server with a window manager, the real binary on it, real input events and
# screenshots. Source it from a test script; every process it starts is ended when the script exits.
#
# Coordinates: "screen" is the root window; "client" is the game's client area, the part of the top-level
# window below its menu bar, E2E_CLIENT_W x E2E_CLIENT_H pixels at its bottom-left.

set -euo pipefail
shopt -s inherit_errexit

E2E_NAME=${E2E_NAME:-$(basename "${BASH_SOURCE[1]:-e2e}" .sh)}
E2E_OUT=${E2E_OUT:-$PWD}
E2E_DEADLINE=${E2E_DEADLINE:-30}
E2E_CLIENT_W=${E2E_CLIENT_W:-432}
E2E_CLIENT_H=${E2E_CLIENT_H:-523}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/varnel-e2e.XXXXXX")
# Whatever the test starts, the game among them, has a home folder and a TMPDIR of the test's own, removed with it.
mkdir "$E2E_TMP/home" "$E2E_TMP/tmp"
export HOME=$E2E_TMP/home TMPDIR=$E2E_TMP/tmp
E2E_PIDS=()
E2E_APP_PID=
E2E_APP_STATUS= # the exit status of the game, set by app_exited
E2E_WID=
E2E_MAIN_PID=$BASHPID

log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

# Ends the whole test, also from inside $(...); leaves a screenshot of the screen beside the test's output.
fail() {
    log "FAIL: $*"
    if [[ -n ${DISPLAY:-} ]] && [[ -s $E2E_TMP/display ]]; then
        import -window root -depth 8 "$E2E_OUT/$E2E_NAME-failure.png" 2>/dev/null &&
            log "screen at failure: $E2E_OUT/$E2E_NAME-failure.png"
    fi
    [[ $BASHPID == "$E2E_MAIN_PID" ]] || kill -TERM "$E2E_MAIN_PID"
    exit 1
}

_e2e_cleanup() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap _e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_until SECONDS COMMAND... — runs COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

_display_ready() { grep -q '^[0-9]\+$' "$E2E_TMP/display" || ! kill -0 "$_e2e_xvfb_pid" 2>/dev/null; }

# start_x — a private Xvfb on a free display, 96 dpi, E2E_SCREEN (1024x768x24 unless set); exports DISPLAY.
start_x() {
    # Xvfb writes the display number to the descriptor only once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -dpi 96 -nolisten tcp -noreset \
        3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    _e2e_xvfb_pid=$!
    E2E_PIDS+=("$_e2e_xvfb_pid")
    wait_until "$E2E_DEADLINE" _display_ready || fail "Xvfb did not start"
    kill -0 "$_e2e_xvfb_pid" 2>/dev/null || { cat "$E2E_TMP/xvfb.log" >&2; fail "Xvfb exited"; }
    DISPLAY=":$(cat "$E2E_TMP/display")"
    export DISPLAY
    # Qt wants a private runtime folder, also when the tests run as root.
    mkdir -m 700 "$E2E_TMP/runtime"
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    log "X server on $DISPLAY"
}

_wm_managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_wm — openbox on the private display, waited for until it manages windows.
start_wm() {
    mkdir -p "$E2E_TMP/home/config" "$E2E_TMP/home/cache" "$E2E_TMP/home/data"
    XDG_CONFIG_HOME=$E2E_TMP/home/config XDG_CACHE_HOME=$E2E_TMP/home/cache XDG_DATA_HOME=$E2E_TMP/home/data \
        openbox >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until "$E2E_DEADLINE" _wm_managing || { cat "$E2E_TMP/openbox.log" >&2; fail "openbox did not start"; }
}

# start_app BINARY [ARG...] — starts the game on the private display and waits for its window.
start_app() {
    [[ -x $1 ]] || fail "no executable at $1"
    QT_QPA_PLATFORM=xcb "$@" >"$E2E_OUT/$E2E_NAME-app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    wait_window
}

# start_all BINARY [ARG...] — start_x, start_wm, start_app.
start_all() {
    start_x
    start_wm
    start_app "$@"
}

app_running() { [[ -n $E2E_APP_PID ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; }

# shellcheck disable=SC2034 # read by the tests
# app_exited — true once the game's process has ended (its status is then in E2E_APP_STATUS).
app_exited() {
    app_running && return 1
    E2E_APP_STATUS=0
    wait "$E2E_APP_PID" || E2E_APP_STATUS=$?
    return 0
}

_find_window() {
    app_running || fail "the program exited (log: $E2E_OUT/$E2E_NAME-app.log)"
    E2E_WID=$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | head -n 1) || true
    [[ -n $E2E_WID ]]
}

_last_geometry=
_geometry_settled() {
    local now
    now=$(window_geometry)
    [[ $now == "$_last_geometry" ]] && return 0
    _last_geometry=$now
    return 1
}

# wait_window — waits until the window "Varnel" is visible and stays put (the program moves it after mapping).
wait_window() {
    E2E_WID=
    wait_until "$E2E_DEADLINE" _find_window || fail "window not found"
    _last_geometry=
    wait_until "$E2E_DEADLINE" _settled_twice || fail "window keeps moving"
}
_settled_twice() { _geometry_settled && sleep 0.2 && _geometry_settled; }

# window_id — the X id of the game's top-level window.
window_id() {
    [[ -n $E2E_WID ]] || fail "no window yet"
    printf '%s\n' "$E2E_WID"
}

# window_geometry — "X Y W H": the top-level window (menu bar included) in absolute screen coordinates.
window_geometry() {
    local info x y w h
    info=$(xwininfo -id "$(window_id)") || fail "xwininfo failed"
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    printf '%s %s %s %s\n' "$x" "$y" "$w" "$h"
}

# client_origin — "X Y": the screen position of client pixel (0, 0).
client_origin() {
    local x y w h
    read -r x y w h <<<"$(window_geometry)"
    ((w >= E2E_CLIENT_W && h >= E2E_CLIENT_H)) || fail "window ${w}x$h is smaller than the client area"
    printf '%s %s\n' "$x" $((y + h - E2E_CLIENT_H))
}

# menu_bar_height — the pixels above the client area inside the top-level window.
menu_bar_height() {
    local x y w h
    read -r x y w h <<<"$(window_geometry)"
    printf '%s\n' $((h - E2E_CLIENT_H))
}

# screen_pixel X Y — the colour of a screen pixel as #RRGGBB.
screen_pixel() {
    local out
    out=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null) || fail "import failed"
    grep -o '#[0-9A-Fa-f]\{6\}' <<<"$out" | head -n 1 | tr 'a-f' 'A-F'
}

# client_pixel X Y — the colour of a client pixel as #RRGGBB.
client_pixel() {
    local ox oy
    read -r ox oy <<<"$(client_origin)"
    screen_pixel $((ox + $1)) $((oy + $2))
}

# client_pixel_is X Y #RRGGBB — true when the client pixel has that colour (for wait_until).
client_pixel_is() {
    local got
    got=$(client_pixel "$1" "$2")
    [[ $got == "${3^^}" ]] || { _last_pixel=$got && return 1; }
}

# expect_client_pixel X Y #RRGGBB — waits until the client pixel has that colour, else fails.
expect_client_pixel() {
    _last_pixel=
    wait_until "$E2E_DEADLINE" client_pixel_is "$@" ||
        fail "client pixel ($1, $2) is ${_last_pixel:-unknown}, expected $3"
}

# shot FILE — a screenshot of the whole screen (PNG, 8 bits a sample).
shot() {
    import -window root -depth 8 "$1" || fail "screenshot $1 failed"
}

# client_shot FILE — a screenshot of the client area alone.
client_shot() {
    local ox oy
    read -r ox oy <<<"$(client_origin)"
    import -window root -crop "${E2E_CLIENT_W}x$E2E_CLIENT_H+$ox+$oy" +repage -depth 8 "$1" ||
        fail "screenshot $1 failed"
}

# image_pixel FILE X Y — the colour of a pixel of a picture file as #RRGGBB.
image_pixel() {
    local hex
    hex=$(identify -format "%[hex:p{$2,$3}]" "$1" 2>/dev/null) || fail "cannot read $1"
    [[ $hex =~ ^[0-9A-Fa-f]{6} ]] || fail "no colour at ($2, $3) of $1: '$hex'"
    printf '#%s\n' "${BASH_REMATCH[0]^^}"
}

_focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$(window_id)" ]]; }

# focus — gives the game's window the keyboard focus and waits until it has it.
focus() {
    _focused && return 0
    xdotool windowactivate "$(window_id)" 2>/dev/null || true
    wait_until "$E2E_DEADLINE" _focused || fail "window does not take the focus"
}

# key KEYSYM... — types keys (xdotool names: Return, Escape, Left, Up, ctrl+o) into the focused game window.
key() {
    focus
    xdotool key --delay 20 "$@" || fail "xdotool key $* failed"
}

# click X Y — a left click at a screen position.
click() {
    xdotool mousemove --sync "$1" "$2" click 1 || fail "click at $1 $2 failed"
}

# client_click X Y — a left click at a client position.
client_click() {
    local ox oy
    read -r ox oy <<<"$(client_origin)"
    click $((ox + $1)) $((oy + $2))
}

# window_hint minimum|maximum — the size that the program asks of the window manager (WM_NORMAL_HINTS), as "W H".
window_hint() {
    xprop -id "$(window_id)" WM_NORMAL_HINTS |
        sed -n "s/^[[:space:]]*program [[:alpha:]]* $1 size: \([0-9]\+\) by \([0-9]\+\).*/\1 \2/p"
}

# --- Pictures -----------------------------------------------------------------------------------------------------
# Pictures are compared with ImageMagick; a region of a file is read as FILE[WxH+X+Y].

E2E_ASSETS=${E2E_ASSETS:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets" && pwd)}
E2E_TOLERANCE=${E2E_TOLERANCE:-8} # per channel, out of 255: the tiles and the background are exact; the slack is for the screen grab

# client_crop FILE X Y W H — a screenshot of a part of the client area.
client_crop() {
    local ox oy
    read -r ox oy <<<"$(client_origin)"
    import -window root -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage -depth 8 "$1" ||
        fail "screenshot $1 failed"
}

# same_picture A B — true when both pictures have the same size and the same pixels.
same_picture() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [[ $differing == 0 ]]
}

# near_picture A B — true when no channel of any pixel differs by more than E2E_TOLERANCE.
near_picture() {
    local out
    out=$(compare -metric PAE "$1" "$2" null: 2>&1) || true
    [[ $out =~ \(([0-9.e+-]+)\) ]] || return 1 # sizes differ, or a file is unreadable
    awk -v e="${BASH_REMATCH[1]}" -v t="$E2E_TOLERANCE" 'BEGIN { exit !(e * 255 <= t + 0.5) }'
}

# button_look NAME X Y — a file showing how the picture button NAME (assets/NAME.png) looks at client (X, Y):
# its picture over the background picture, as the window composes it.
button_look() {
    local out=$E2E_TMP/look-$1-$2-$3.png
    [[ -s $out ]] || convert "$E2E_ASSETS/background.bmp[32x32+$2+$3]" +repage "$E2E_ASSETS/$1.png" \
        -composite -depth 8 "$out" || fail "cannot compose $1 over the background"
    printf '%s\n' "$out"
}

# shows_button NAME X Y — true when the client area shows the picture button NAME at (X, Y).
shows_button() {
    client_crop "$E2E_TMP/button.png" "$2" "$3" 32 32
    near_picture "$E2E_TMP/button.png" "$(button_look "$@")"
}

# shows_background X Y W H — true when that part of the client area shows the bare background picture.
shows_background() {
    client_crop "$E2E_TMP/bare.png" "$@"
    near_picture "$E2E_TMP/bare.png" "$E2E_ASSETS/background.bmp[$3x$4+$1+$2]"
}

# expect_button NAME X Y — waits until the button NAME shows at client (X, Y), else fails.
expect_button() {
    wait_until "$E2E_DEADLINE" shows_button "$@" || fail "button $1 not shown at ($2, $3)"
}

# expect_no_button X Y — waits until no picture button shows at client (X, Y), only the background, else fails.
expect_no_button() {
    wait_until "$E2E_DEADLINE" shows_background "$1" "$2" 32 32 || fail "a button is shown at ($1, $2)"
}

# all_black FILE X Y W H — true when that part of the picture is black throughout.
all_black() {
    [[ $(identify -format '%[fx:maxima]' "$1[$4x$5+$2+$3]" 2>/dev/null) == 0 ]]
}

# --- The well -----------------------------------------------------------------------------------------------------
# A cell (c, r) covers x = 27 + 23(c - 1) .. +22, y = 27 + 23(r - 1) .. +22 of the client area; the preview uses
# the same grid in columns 13 to 16. A block's tile has a white top-left and a black bottom-right pixel whatever
# its kind; an empty cell is black throughout.

# cell_map FILE C0 C1 R0 R1 — the cells of a client screenshot, one line a row from R0 down: '#' a block, '.' an
# empty cell, '?' anything else.
cell_map() {
    local r c x y format=
    for ((r = $4; r <= $5; r++)); do
        for ((c = $2; c <= $3; c++)); do
            x=$((27 + 23 * (c - 1))) y=$((27 + 23 * (r - 1)))
            format+="%[hex:p{$x,$y}]%[hex:p{$((x + 22)),$((y + 22))}] "
        done
        format+='\n'
    done
    identify -format "$format" "$1" | awk '{
        line = ""
        for (i = 1; i <= NF; i++) line = line ($i == "FFFFFF000000" ? "#" : $i == "000000000000" ? "." : "?")
        print line
    }'
}

# well_map FILE — the 20 rows of the well (cell_map of columns 1 to 10).
well_map() { cell_map "$1" 1 10 1 20; }

# preview_map FILE — the 5 rows of the preview (cell_map of columns 13 to 16).
preview_map() { cell_map "$1" 13 16 1 5; }

# blocks MAP R0 R1 C0 C1 — how many blocks a map (as from well_map) shows within rows R0..R1, columns C0..C1.
blocks() {
    awk -v r0="$2" -v r1="$3" -v c0="$4" -v c1="$5" '
        NR >= r0 && NR <= r1 { for (c = c0; c <= c1; c++) n += substr($0, c, 1) == "#" }
        END { print n + 0 }' <<<"$1"
}

# leftmost MAP R0 R1 — the leftmost column with a block within rows R0..R1 (0 when there is none).
leftmost() {
    awk -v r0="$2" -v r1="$3" '
        NR >= r0 && NR <= r1 { i = index($0, "#"); if (i && (!m || i < m)) m = i }
        END { print m + 0 }' <<<"$1"
}

# --- The frame ----------------------------------------------------------------------------------------------------

# frame_geometry — "X Y W H" of the window manager's frame around the game's window (its top-level ancestor).
frame_geometry() {
    local id tree root parent info
    id=$(window_id)
    while :; do
        tree=$(xwininfo -tree -id "$id") || fail "xwininfo failed"
        root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        [[ -n $parent && $parent != "$root" ]] || break
        id=$parent
    done
    info=$(xwininfo -id "$id") || fail "xwininfo failed"
    printf '%s %s %s %s\n' \
        "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Width: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# window_state — the ICCCM state of the game's window: Normal, Iconic or Withdrawn.
window_state() {
    xprop -id "$(window_id)" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: *//p'
}
