#!/usr/bin/env bash
# Prints the figures of docs/performance.md. Run it on a machine that is otherwise idle.
set -euo pipefail
source "$(dirname "$0")/common.sh"
programs=$root/build/release

if [[ -z ${UNDER_XVFB:-} ]]; then
    # perf counts the frames presented while the window is minimised.
    install_packages "${game_packages[@]}" "${test_packages[@]}" linux-perf
    build release dunkora dunkora-bare dunkora-benchmark dunkora-playtest
    # Without -noreset the server resets whenever its last client leaves, and drops a launch that connects meanwhile.
    UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24 -noreset' "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# launch SECONDS LINE COMMAND... prints the milliseconds to its window, those to its log line LINE (to the window again
# if LINE is empty), and its peak megabytes after running for SECONDS more.
launch() {
    local start=${EPOCHREALTIME/./} up drawn
    coproc program { exec "${@:3}" 2>&1; }
    local pid=$program_PID
    grep -q 'The window is up' <&"${program[0]}"
    up=$(((${EPOCHREALTIME/./} - start) / 1000))
    [[ -z $2 ]] || grep -q "$2" <&"${program[0]}"
    drawn=$(((${EPOCHREALTIME/./} - start) / 1000))
    sleep "$1"
    echo "$up $drawn $(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" || true
}

bare=("$programs/dunkora-bare")
game=("$programs/dunkora" --verbose --data-dir "$data")

# median FILE COLUMN
median() {
    cut -d' ' -f"$2" "$1" | sort -n | sed -n '6p'
}

# Launches the two by turns, so that a change in the machine's load falls on both alike.
launches() {
    local runs
    runs=$(mktemp -d)
    for _ in {1..11}; do
        launch 0 '' "${bare[@]}" >>"$runs/bare"
        launch 0 'The first scene is up' "${game[@]}" >>"$runs/game"
    done
    launch 5 '' "${bare[@]}" >>"$runs/bare-memory"
    launch 5 'The first scene is up' "${game[@]}" >>"$runs/game-memory"
    echo "bare SDL: window up in $(median "$runs/bare" 1) ms (median of 11), peak memory" \
        "$(cut -d' ' -f3 "$runs/bare-memory") MB"
    echo "dunkora, to the menu: window up in $(median "$runs/game" 1) ms and the start-up screen drawn in" \
        "$(median "$runs/game" 2) ms (medians of 11), peak memory $(cut -d' ' -f3 "$runs/game-memory") MB"
    rm -rf "$runs"
}

# over_3s PID WHAT [PERF_EVENT] prints the processor time that the process takes in 3 s, and how often the event
# happens in them.
over_3s() {
    local before after happened=
    before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    if [[ -n ${3:-} ]]; then
        happened=", $(perf stat -x, -e "$3" -p "$1" sleep 3 2>&1 | cut -d, -f1) frames presented"
    else
        sleep 3
    fi
    after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    echo "$2: $(((after - before) * 1000 / $(getconf CLK_TCK))) ms of processor time in 3 s$happened"
}

# The game in the menu, then minimised, then back. Without a window manager, minimising is what one would do to the
# window: unmap it. Presents are counted where perf may watch the call (as root); the processor time is shown anyway.
minimised() {
    local log=$data/minimised.log window pid probe=probe_libSDL2:SDL_RenderPresent counted= created=
    "${game[@]}" >"$log" 2>&1 &
    pid=$!
    until grep -q 'Loading the scene MainUI' "$log"; do sleep 0.1; done
    sleep 2
    window=$(xdotool search --sync --onlyvisible --name '^Dunkora$')
    if perf probe -q -x "$(ldd "$programs/dunkora" | awk '/libSDL2-2/ { print $3 }')" SDL_RenderPresent 2>/dev/null; then
        counted=$probe created=1
    elif perf probe -l 2>/dev/null | grep -q "$probe"; then
        counted=$probe
    fi
    over_3s "$pid" "in the menu" $counted
    xdotool windowunmap --sync "$window"
    sleep 0.5
    over_3s "$pid" "minimised" $counted
    xdotool windowmap --sync "$window" windowfocus --sync "$window"
    sleep 0.5
    over_3s "$pid" "back" $counted
    [[ -z $created ]] || perf probe -q -d "$probe" 2>/dev/null || true
    kill "$pid"
    wait "$pid" || true
}

printf 'set NUM_SESSIONS 9\nset TEAM_NAME "Benchwarmers"\n' | "$programs/dunkora-playtest" --data-dir "$data" -
launches
minimised
for figures in ${*:-logic drawing replay scenes memory}; do "$programs/dunkora-benchmark" "$figures"; done
