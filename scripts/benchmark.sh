#!/usr/bin/env bash
# Prints the figures of docs/performance.md. Run it on a machine that is otherwise idle.
set -euo pipefail
source "$(dirname "$0")/common.sh"
programs=$root/build/release

if [[ -z ${UNDER_XVFB:-} ]]; then
    install_packages "${game_packages[@]}" "${test_packages[@]}"
    build release dunkora dunkora-bare dunkora-benchmark dunkora-playtest
    UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# launch SECONDS COMMAND... prints the milliseconds to its first frame, and its peak megabytes after running so long.
launch() {
    local start=${EPOCHREALTIME/./} up
    coproc program { exec "${@:2}" 2>&1; }
    local pid=$program_PID
    grep -q 'The first frame is up' <&"${program[0]}"
    up=$(((${EPOCHREALTIME/./} - start) / 1000))
    sleep "$1"
    echo "$up $(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" || true
}

# measure NAME COMMAND...
measure() {
    local up
    up=$(for _ in {1..11}; do launch 0 "${@:2}"; done | sort -n | sed -n '6s/ .*//p')
    echo "$1: window up in $up ms (median of 11), peak memory $(launch 5 "${@:2}" | cut -d' ' -f2) MB"
}

printf 'set NUM_SESSIONS 9\nset TEAM_NAME "Benchwarmers"\n' | "$programs/dunkora-playtest" --data-dir "$data" -
measure "bare SDL" "$programs/dunkora-bare"
measure "dunkora, to the menu" "$programs/dunkora" --verbose --data-dir "$data"
for figures in ${*:-logic drawing replay scenes memory}; do "$programs/dunkora-benchmark" "$figures"; done
