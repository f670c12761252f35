#!/usr/bin/env bash
# With few file handles to spare, the game either starts and plays on, saying of each file it cannot open for want of
# handles just that, or refuses to start with the one line that says so. It never calls a file missing or broken that
# it could not open.
set -euo pipefail

dunkora=$1/dunkora
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED with $1 file handles: $2" >&2
    cut -c1-300 "$work/said" | tail -n 20 >&2
    exit 1
}

refused=0
for handles in {15..24}; do
    status=0
    # Long enough to be well past the launch when it is not refused.
    (ulimit -n "$handles" && exec timeout 10 "$dunkora" --data-dir "$work/data$handles") >"$work/said" 2>&1 || status=$?
    if grep -qiE 'missing|broken|no longer|cannot be drawn|error:' "$work/said"; then fail "$handles" "a file was misnamed"; fi
    told=$(grep -v '] warning: ' "$work/said" || true)
    if ((status == 124)); then
        [[ -z $told ]] || fail "$handles" "it played on, but said more than warnings"
    elif ((status == 1)); then
        [[ $told =~ ^dunkora:\ too\ many\ open\ files\ to\ read\ /.+ && $told != *$'\n'* ]] ||
            fail "$handles" "it refused to start for another reason"
        refused=$((refused + 1))
    else
        fail "$handles" "it ended with status $status"
    fi
done
# Otherwise the limits above no longer pinch, and this checks nothing.
((refused > 0)) || fail "15 to 24" "every launch went through"
