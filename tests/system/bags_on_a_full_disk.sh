#!/usr/bin/env bash
# On a full disk the game plays on from memory and keeps the last good save. The bot that opens bags must then report
# no deal, for the kill test counts every deal reported as one that the save holds. With room on the disk it reports
# each one.
set -euo pipefail

playtest=$1/dunkora-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'set TEAM_NAME "Comets"\nset NUM_SESSIONS 10\nset NUM_WINS 3\nset GOLD 100\nlaunch\nuntil scene MainUI\n' \
    >"$work/setup.play"
printf 'launch\nbags 2\n' >"$work/bags.play"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Opens the bags in the data folder $1, on a disk that takes no more bytes when that is "full".
open_bags() {
    (
        if [[ $1 == full ]]; then
            trap '' XFSZ
            ulimit -f 0
        fi
        exec "$playtest" --data-dir "$work/$1" --offline "$work/bags.play"
    ) 2>&1
}

for disk in full roomy; do
    "$playtest" --data-dir "$work/$disk" --offline "$work/setup.play"
    log=$(open_bags "$disk") || fail "the bot failed on the $disk disk: $(tail -n 5 <<<"$log")"
    reported=$(grep -c '^a bag of' <<<"$log" || true)
    bought=$(sqlite3 "$work/$disk/profiles/default/save.db" \
        'SELECT coalesce(sum(value), 0) FROM preferences WHERE key = "PURCHSED_BAG"')
    [[ $reported == "$bought" ]] || fail "$reported deals reported on the $disk disk, which holds $bought"
done
((bought == 2)) || fail "only $bought bags were saved with room on the disk"
echo "no deal reported on a full disk, and both with room"
