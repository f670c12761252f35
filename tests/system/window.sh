#!/usr/bin/env bash
# The installed game, in a real window: it starts from any folder, takes the mouse, keeps its save to itself and to one
# copy, and refuses what it cannot do with one line.
set -euo pipefail
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' bash "$0" "$@"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/prefix" >/dev/null
cd /
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=no-such-device
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
dunkora=$work/prefix/bin/dunkora

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$work/log" >&2 || true
    exit 1
}

# refuses PATTERN COMMAND...
refuses() {
    local said
    said=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $said =~ $1 && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

# await_log TEXT [COMMAND...] runs the command over and over until the text is logged.
await_log() {
    for _ in {1..240}; do
        grep -q "$1" "$work/log" && return
        "${@:2}"
        sleep 0.25
    done
    fail "\"$1\" was never logged"
}

[[ $("$dunkora" --version) == "dunkora "* ]] || fail --version
[[ $("$dunkora" --help) == *--data-dir* ]] || fail --help
refuses 'not expected' "$dunkora" --no-such-option
refuses 'WIDTHxHEIGHT' "$dunkora" --size 12
refuses 'profile' "$dunkora" --profile ../outside
refuses 'no display' env -u DISPLAY "$dunkora"
mkdir -p "$work/bare/bin" && cp "$dunkora" "$work/bare/bin"
refuses 'assets are missing' "$work/bare/bin/dunkora"

"$dunkora" --verbose 2>"$work/log" &
game=$!
await_log 'Loading the scene FirstLaunchIntro'
refuses 'another|already' "$dunkora"

window=$(xdotool search --name '^Dunkora$')
click_along_the_bottom() {
    for x in 640 800 960 1120; do
        for y in 560 610 660; do xdotool mousemove --window "$window" $x $y click 1; done
    done
}
await_log 'Loading the scene GamePlay' click_along_the_bottom

kill -TERM $game
wait $game || fail "the game did not end cleanly"
! grep ' error: ' "$work/log" || fail "the engine logged errors"
[[ -z $(find "$XDG_DATA_HOME/dunkora" -type f -perm /077) ]] || fail "others can read the save"
