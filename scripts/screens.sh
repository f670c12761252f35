#!/usr/bin/env bash
# Plays tools/playtest/screens/*.play at three window sizes and saves a picture of every screen and box of the game into
# OUTDIR/<size>/, for looking over by eye. Each script starts on a fresh data folder, whose settings show the link
# buttons. Usage: scripts/screens.sh OUTDIR [SCRIPT...]
set -euo pipefail
source "$(dirname "$0")/common.sh"

(($# >= 1)) || {
    echo "usage: $0 OUTDIR [SCRIPT...]" >&2
    exit 2
}
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
scripts=("$@")
((${#scripts[@]})) || scripts=("$root"/tools/playtest/screens/*.play)
sizes=(1280x720 1024x768 2560x1080)

build release dunkora-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for size in "${sizes[@]}"; do
    mkdir -p "$out/$size"
    for script in "${scripts[@]}"; do
        script=$(realpath "$script")
        data=$work/$size-$(basename "$script" .play)
        mkdir -p "$data"
        printf '%s\n' '{"links": {"supportEmail": "help@example.org", "googlePlayAppId": "org.example.game",' \
            '"ratingUrl": "https://example.org/rate"}}' >"$data/settings.json"
        read -ra options <<<"$(sed -n '1s/^# options://p' "$script")"
        echo "$size $(basename "$script")" >&2
        # The pictures are named in the scripts and land in the working folder.
        (cd "$out/$size" && "$root/build/release/dunkora-playtest" --size "$size" --data-dir "$data" \
            "${options[@]}" "$script") || failed=1
    done
done
exit "$failed"
