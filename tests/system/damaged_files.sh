#!/usr/bin/env bash
# The game starts and plays on whatever it finds in its data folder: a save, settings, title data, back-end or social
# store cut short, replaced by garbage or, for a store, of another shape than the game makes or holding a value longer
# than it ever writes. A damaged or foreign store is set aside with a line in the log and a new one begun, which is
# kept, and signing in and the achievements work on it; the rest falls back to defaults.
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

# reshaped NAME FILE SQL: a copy of the whole FILE with SQL run on it.
reshaped() {
    cp "$work/whole/$2" "$work/$1.db"
    sqlite3 "$work/$1.db" "$3"
    damage "$1" "$2" "$work/$1.db"
}
refuse="BEGIN SELECT RAISE(ABORT, 'refused'); END"
sqlite3 "$work/endless.db" "CREATE VIEW preferences AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)
                            SELECT 'KEY' || i AS key, zeroblob(10000) AS value FROM n"
damage save-endless-view "$save" "$work/endless.db"
reshaped save-without-key "$save" "CREATE TABLE loose (key TEXT, value NOT NULL); INSERT INTO loose SELECT * FROM
                                   preferences; DROP TABLE preferences; ALTER TABLE loose RENAME TO preferences"
reshaped save-extra-column "$save" "ALTER TABLE preferences ADD COLUMN owner NOT NULL DEFAULT 'me'"
reshaped save-trigger "$save" "CREATE TRIGGER refuse BEFORE UPDATE ON preferences $refuse"
reshaped backend-trigger backend.db "CREATE TRIGGER refuse BEFORE INSERT ON statistics $refuse"
reshaped social-view social.db "DROP TABLE achievements; CREATE VIEW achievements AS SELECT 1 AS profile"
reshaped backend-oversized backend.db "UPDATE accounts SET display_name = hex(zeroblob(10000000))"
reshaped social-oversized social.db "INSERT INTO achievements VALUES ('default', hex(zeroblob(10000000)), 1)"

for name in save-cut-short save-garbage save-endless-view save-without-key save-extra-column save-trigger \
    backend-trigger social-view backend-oversized social-oversized; do
    file=$save
    [[ $name == save-* ]] || file=${name%%-*}.db
    grep -q "could not be read" "$work/$name.log" || { echo "FAILED: the $name went unmentioned" >&2 && exit 1; }
    compgen -G "$work/$name/$file.unreadable-1" >/dev/null || { echo "FAILED: the $name was not kept" >&2 && exit 1; }
    # The second launch finds the store begun afresh and keeps it.
    ! compgen -G "$work/$name/$file.unreadable-2" >/dev/null || { echo "FAILED: the $name's successor was lost" >&2 && exit 1; }
done
grep -q "Saving failed" "$work"/*.log && { echo "FAILED: saving failed on a store begun afresh" >&2 && exit 1; }
grep -l "LOGGING INTO SERVER\|achievements are out of reach" "$work"/*.log && {
    echo "FAILED: signing in or the achievements failed on a store begun afresh" >&2 && exit 1
}
echo "The game started and played on each damaged file."
