#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The suite leaves the machine as it found it. Before every other test it makes the home folder and the TMPDIR
# that the tests are given, both empty, and notes the system's font cache and, in the user's real home folder, the
# places a desktop program writes to (the session bus's addresses, dconf, the font caches); after the last test
# both folders must be empty again and the rest as noted. Whatever differs is named.
#   machine.sh before|after FOLDER
set -euo pipefail
step=$1 folder=$2
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
real_home=$(getent passwd "$(id -u)" | cut -d: -f6)

snapshot() {
    local place
    for place in /var/cache/fontconfig "$real_home/.dbus" "$real_home/.config/dconf" "$real_home/.cache/dconf" \
        "$real_home/.cache/fontconfig" "$real_home/.fontconfig"; do
        [[ -e $place ]] || continue
        find "$place" -printf '%p %y %s %T@\n' | sort
        find "$place" -type f -exec sha256sum {} + | sort
    done
}

case $step in
before)
    rm -rf "$folder" && mkdir -p "$folder/home" "$folder/tmp"
    snapshot >"$folder/before"
    echo "noted: $(wc -l <"$folder/before") lines of the machine's state"
    ;;
after)
    for made in home tmp; do
        left=$(cd "$folder/$made" && find . -mindepth 1 | sort)
        [[ -z $left ]] || flaw "the tests left in their $made folder:"$'\n'"$left"
    done
    if ! changed=$(diff "$folder/before" <(snapshot)); then
        flaw "the tests changed the machine:"$'\n'"$changed"
    fi
    verdict
    echo "the machine is as it was: both folders empty, font caches and the user's desktop state unchanged"
    ;;
esac
