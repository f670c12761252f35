#!/usr/bin/env bash
# The game starts and plays on whatever it finds in its data folder: a save, settings, title data or back-end store cut
# short or replaced by garbage. A damaged save is set aside with a line in the log and a new one begun; the rest falls
# back to defaults.
set -euo pipefail

playtest=$1/dunkora-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A real save and back-end store to cut short.
printf 'set TEAM_NAME "Whole"\nset CASH 777\nlaunch\nuntil scene FirstLaunchIntro\nwait 2\n' >"$work/first.play"
"$playtest" --data-dir "$work/whole" "$work/first.play"
printf 'launch\nmonkey 100\nlaunch\nmonkey 30\n' >"$work/monkey.play"
head -c 5000 /dev/urandom >"$work/garbage"

# damage NAME FILE CONTENT-FILE [BYTES]: plays on a copy of the data folder in which FILE holds CONTENT-FILE, or its
# first BYTES. Leaves the log in $work/NAME.log.
damage() {
    local data=$work/$1
    cp -r "$work/whole" "$data"
    if [[ -n ${4:-} ]]; then head -c "$4" "$3" >"$data/$2.cut" && mv "$data/$2.cut" "$data/$2"; else cp "$3" "$data/$2"; fi
    "$playtest" --data-dir "$data" --seed 3 "$work/monkey.play" >"$work/$1.log" 2>&1 || {
        echo "FAILED with a damaged $1:" >&2
        tail -n 30 "$work/$1.log" >&2
        exit 1
    }
}

save=profiles/default/save.db
printf '{"backend": {"url": "http://' >"$work/cut.json"
printf '{"ADS_OFF": 1, "VAR_LIST": "CASH=9' >"$work/cut-title.json"
damage save-cut-short "$save" "$work/whole/$save" $(($(stat -c %s "$work/whole/$save") / 2))
damage save-garbage "$save" "$work/garbage"
damage save-empty "$save" /dev/null
damage settings-cut-short settings.json "$work/cut.json"
damage settings-garbage settings.json "$work/garbage"
damage title-data-cut-short title-data.json "$work/cut-title.json"
damage title-data-garbage title-data.json "$work/garbage"
damage backend-cut-short backend.db "$work/whole/backend.db" 3000
damage backend-garbage backend.db "$work/garbage"

for name in save-cut-short save-garbage; do
    grep -q "could not be read" "$work/$name.log" || { echo "FAILED: the $name went unmentioned" >&2 && exit 1; }
    compgen -G "$work/$name/$save.unreadable-1" >/dev/null || { echo "FAILED: the $name was not kept" >&2 && exit 1; }
done
echo "The game started and played on each damaged file."
