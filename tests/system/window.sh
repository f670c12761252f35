#!/usr/bin/env bash
# The installed game, in a real window with its icon: it starts from any folder, takes the mouse, keeps its save to
# itself and to one copy, and refuses what it cannot do with one line, which it also shows in a box once it has a display.
set -euo pipefail
# The server must not reset when its last client leaves, as it otherwise does: between one launch and the next, the
# probes below are at times the only clients, and a program that connects while the server resets has its connection
# dropped, so it can neither open a window nor show its box.
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24 -noreset' \
    bash "$0" "$@"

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

# The windows that show an error in a box: SDL's are dialogs.
boxes() {
    local window
    for window in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then echo "$window"; fi
    done
}

# refuses_in_a_box PATTERN COMMAND... is refuses for a program that also shows the line in a box and waits until it is
# closed, here by pressing Return.
refuses_in_a_box() {
    timeout 60 "${@:2}" >"$work/said" 2>&1 &
    local program=$! box=
    for _ in {1..240}; do
        box=$(boxes)
        [[ -n $box ]] && break
        kill -0 $program 2>/dev/null || break
        sleep 0.25
    done
    [[ -n $box ]] || fail "${*:2} showed no box, and said: $(cat "$work/said")"
    # Without a window manager nothing has the focus, which xdotool mentions.
    xdotool key --window "$box" Return 2>/dev/null
    wait $program && fail "${*:2} succeeded"
    [[ $(<"$work/said") =~ $1 && $(<"$work/said") != *$'\n'* ]] || fail "${*:2} said: $(cat "$work/said")"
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
refuses_in_a_box 'profile' "$dunkora" --profile ../outside
refuses 'no display' env -u DISPLAY "$dunkora"
mkdir -p "$work/bare/bin" && cp "$dunkora" "$work/bare/bin"
refuses_in_a_box 'assets are missing' "$work/bare/bin/dunkora"
touch "$work/file"
refuses_in_a_box 'cannot create the folder' "$dunkora" --data-dir "$work/file/data"
refuses_in_a_box 'cannot create the folder' "$work/prefix/bin/zindle" --data-dir "$work/file/data"

"$dunkora" --verbose 2>"$work/log" &
game=$!
await_log 'Loading the scene FirstLaunchIntro'
refuses_in_a_box 'another|already' "$dunkora"

window=
for _ in {1..240}; do
    window=$(xdotool search --name '^Dunkora$' || true)
    [[ -n $window ]] && xprop -id "$window" _NET_WM_ICON | grep 'Icon (128 x 128)' >/dev/null && break
    sleep 0.25
done
[[ -n $window ]] || fail "no window is named Dunkora"
# Not grep -q: it would stop reading the icon that xprop draws, which then fails on its broken pipe.
xprop -id "$window" _NET_WM_ICON | grep 'Icon (128 x 128)' >/dev/null || fail "the window has no icon"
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
