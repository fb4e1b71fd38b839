#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game by ear: Orca itself, speaking through speech-dispatcher and espeak-ng into a null sink of a PulseAudio of
# the test's own, which plays in real time, so that a key press cuts what is being said. A whole game is played by
# keys to its end; then R brings the notice of game over back whole, W's answer is heard whole during play, and
# where-am-I (KP_Enter) speaks the phase, the level and the score. What was heard whole is read from
# speech-dispatcher's log. Everything runs in a private session bus, HOME and runtime folder, with settings held in
# memory; nothing is left running.

# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if [[ -z ${E2E_PRIVATE_BUS:-} ]]; then
    # The services that the bus starts on demand (the AT-SPI bus, its registry) take its environment, and so this
    # run's home folder, removed with it.
    status=0
    env -u AT_SPI_BUS_ADDRESS -u SPEECHD_ADDRESS -u PULSE_SERVER E2E_PRIVATE_BUS=1 GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
    exit "$status"
fi

here=$(dirname "${BASH_SOURCE[0]}")
heard=(/usr/bin/python3 "$here/orca_log.py")
start_x
export XDG_CONFIG_HOME=$E2E_TMP/home/config XDG_DATA_HOME=$E2E_TMP/home/data XDG_CACHE_HOME=$E2E_TMP/home/cache
start_wm

# The sound goes nowhere, at the pace of a real card.
cat >"$E2E_TMP/pulse.pa" <<EOF
load-module module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse-native
load-module module-null-sink sink_name=nowhere
set-default-sink nowhere
EOF
pulseaudio -n -F "$E2E_TMP/pulse.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    >"$E2E_TMP/pulse.log" 2>&1 &
E2E_PIDS+=($!)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse-native
wait_until "$E2E_DEADLINE" test -S "$XDG_RUNTIME_DIR/pulse-native" || { cat "$E2E_TMP/pulse.log" >&2; fail "no PulseAudio"; }

# Debian's configuration of speech-dispatcher, logging every utterance and its index marks.
speechd=$E2E_TMP/speechd
mkdir -p "$speechd/log"
cp -r /etc/speech-dispatcher/. "$speechd/conf"
sed -i -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$speechd/log\"|" "$speechd/conf/speechd.conf"
cat >>"$speechd/conf/speechd.conf" <<EOF
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "zh"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd/conf" --communication-method unix_socket \
    --socket-path "$speechd/socket" >"$speechd/out.log" 2>&1 &
E2E_PIDS+=($!)
export SPEECHD_ADDRESS=unix_socket:$speechd/socket
wait_until "$E2E_DEADLINE" test -S "$speechd/socket" || { cat "$speechd/out.log" >&2; fail "no speech-dispatcher"; }
said=$speechd/log/speech-dispatcher.log

/usr/bin/python3 "$here/speech.py" enable || fail "cannot turn accessibility on"
orca_log=$E2E_TMP/orca.debug
# keep_logs — what was heard, and Orca's own log, beside the test's output.
keep_logs() {
    "${heard[@]}" summary "$said" >"$E2E_OUT/$E2E_NAME-heard.txt"
    cp "$orca_log" "$E2E_OUT/$E2E_NAME-orca.log"
}
# lost WHAT — fails, keeping the logs.
lost() {
    keep_logs
    fail "$* (what was heard: $E2E_OUT/$E2E_NAME-heard.txt, Orca's log: $E2E_OUT/$E2E_NAME-orca.log)"
}
# Orca's Mandarin voice, which reads Chinese as Chinese; the rest of its settings are its defaults.
mkdir -p "$E2E_TMP/orca"
cat >"$E2E_TMP/orca/user-settings.conf" <<'EOF'
{
    "general": {},
    "profiles": {"default": {
        "profile": ["Default", "default"],
        "voices": {"default": {"family": {
            "name": "Chinese (Mandarin, latin as Pinyin)", "lang": "cmn-latn-pinyin", "dialect": "", "variant": null}}}
    }},
    "pronunciations": {},
    "keybindings": {}
}
EOF
# Orca's own words in Chinese, as a player of this game hears them. Orca refuses to start beside any other process
# named orca of the user's on the whole machine: in a process namespace of its own it sees none, and neither a
# screen reader of the user's nor another run of this test turns it away.
unshare --user --map-current-user --pid --fork --mount-proc --kill-child \
    env LANGUAGE=zh_CN orca --user-prefs "$E2E_TMP/orca" --debug-file "$orca_log" >"$E2E_TMP/orca.out" 2>&1 &
E2E_PIDS+=($!)
_orca_on() { "${heard[@]}" heard "$said" 0 . >/dev/null; }
wait_until 60 _orca_on || lost "Orca did not start speaking"

start_app "$1"
# Orca writes its own log in blocks: what was said is read from speech-dispatcher's, which keeps up.
_orca_said() { "${heard[@]}" said "$said" 0 | grep -q "$1"; }
focus
wait_until 60 _orca_said 'Varnel' || lost "Orca never spoke of the window"

# heard_after MARK REGEX WHAT — waits until an utterance started after log line MARK and matching REGEX was heard whole.
heard_after() {
    wait_until 60 "${heard[@]}" heard "$said" "$1" "$2" >/dev/null || lost "$3 was not heard whole"
    log "heard whole: $("${heard[@]}" heard "$said" "$1" "$2")"
}
mark() { "${heard[@]}" lines "$said"; }

key Return

at=$(mark)
key w
heard_after "$at" '^(通知|notification) ?[LTSZJ方长].*可落 [0-9]+ 行.*下一块.*堆高 [0-9]+' "W's answer"

at=$(mark)
key s
heard_after "$at" '级别 1，出现块数 [0-9]+，删除行数 0，所得分数 [0-9]+，进行中' "S's answer"

# The whole game by keys: each piece pushed down and locked, until the stack reaches the top.
# The status bar is read by a client of the AT-SPI bus of its own, which Orca does not hear.
status() { /usr/bin/python3 "$here/speech.py" status; }
end=$((SECONDS + 180))
until [[ $(status) == *游戏结束 ]]; do
    ((SECONDS < end)) || lost "no game over within 180 s of pressing Down"
    key Down Down Down Down Down
done
score=$(status | sed -n 's/.*所得分数 \([0-9]*\)，游戏结束$/\1/p')
[[ -n $score ]] || lost "no score in the status line: $(status)"
log "game over with $score points"

at=$(mark)
key r
heard_after "$at" "^(通知|notification) ?游戏结束，所得分数 $score\\.?\$" "the notice of game over, again after R,"

at=$(mark)
key KP_Enter
heard_after "$at" "游戏结束，级别 1，所得分数 $score" "where-am-I"

# Flat review (the keypad's 8 and 9 with NumLock off), from the focus's line, the top one, down: each caption and
# each counter once, the status line last.
reviewed() { "${heard[@]}" said "$said" "$from"; }
_reviewed_more() { (($(reviewed | wc -l) > $1)); }
from=$(mark)
key KP_Up
wait_until 30 _reviewed_more 0 || lost "flat review read no line"
last_line="级别 1，出现块数 [0-9]+，删除行数 0，所得分数 $score，游戏结束"
start=$(reviewed | wc -l)
for ((line = 0; line < 20; line++)); do
    n=$(reviewed | wc -l)
    key KP_Page_Up
    wait_until 30 _reviewed_more "$n" || lost "flat review read no line"
    reviewed | tail -n 1 | grep -Eq "^$last_line\$" && break
done
lines=$(reviewed | tail -n +$((start + 1)) | uniq)
read_out=$(tr '\n' '|' <<<"$lines")
[[ $read_out =~ \|级别\|1\|出现块数\|[0-9]+\|删除行数\|0\|所得分数\|$score\|$last_line\|$ ]] ||
    lost "flat review read: $read_out"
log "flat review read: $read_out"

keep_logs
log "what was heard: $E2E_OUT/$E2E_NAME-heard.txt"
