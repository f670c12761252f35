#!/usr/bin/env bash
# The bot's career is killed at 100 seeded moments while it earns prize money and spends it on signings and upgrades;
# every fourth time it opens bag after bag instead, and every fourth time drops zindle after zindle on the board, in
# the game or, every other time, in the stand-alone board with a save of its own.
# After each kill the save must be whole, and its books must balance: the cash and gold granted, less what is left, is
# exactly the price of what is owned, in training or bought as bags. A purchase saved without its payment, or the other
# way round, breaks them. Every bag bought must have been dealt, and the money of every bag dealt must be saved,
# turned or not. Every zindle spent must have dropped a ball, and every ball must be paid, given back, or saved as
# still in play for the next launch to settle; every stand-alone game that ended must be counted, and the stand-alone
# save must hold no zindles. Neither titles, earnings nor the stand-alone record may go back. Each relaunch must then
# find the save readable and carry on.
set -euo pipefail

playtest=$1/dunkora-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kills=${KILLS:-100}
RANDOM=${SEED:-20261229}

printf 'launch\ncareer 20\n' >"$work/career.play"
# Bag after bag, so that many of these kills land between a bag's payment and its last card.
printf 'launch\nbags 100000\n' >"$work/bags.play"
profile=$work/data/profiles/default
# Gold for the bags, granted as the game would, with its revenue counter.
printf 'set GOLD %d\nset GOLD_REV_purse %d\n' 10000 10000 >"$work/purse.play"
"$playtest" --data-dir "$work/data" "$work/purse.play"
# More balls than the bot can drop before it is killed, so that it is killed in the fall or near it.
balls=20
printf 'launch\nzindles 100000\n' >"$work/alone.play"
alone=$work/alone/zindle/profiles/default

fail() {
    echo "FAILED after kill $kill: $*" >&2
    exit 1
}

# The line of the bot's script that failed, why, and in which scene.
failure() {
    grep -A 3 '^line ' "$work/log" || tail -n 5 "$work/log"
}

# Prints the cash and the gold that the save cannot account for, which must both be 0. It knows the price of each
# starter sold for cash, which is all the bot signs, the rules of upgrade prices: the step up from level l costs 650
# cash, or for speed round(1.5 step) - 1 gold, times the multiplier, where step is 1 up to level 1 and l + 1 above; and
# the price of a standard bag, the only kind it buys.
unaccounted() {
    sqlite3 -separator ' ' "$1" 'SELECT key, value FROM preferences WHERE typeof(value) = "integer"' | awk '
        BEGIN {
            split("0 299 2 36000 4 79800 6 270000 2001 29400 2003 48000 2005 114000 2007 299400", prices, " ")
            for (i = 1; i in prices; i += 2) price[prices[i]] = prices[i + 1]
        }
        { value[$1] = $2 }
        $1 ~ /^CASH_REV_/ { granted += $2 }
        $1 ~ /^GOLD_REV_/ { goldGranted += $2 }
        $1 ~ /^ZINDLES_COLLECTED_/ { zindlesGranted += $2 }
        END {
            multiplier = value["UPGRADE_PRICE_MULTIPLIER"] < 1 ? 1 : value["UPGRADE_PRICE_MULTIPLIER"]
            # A ball is dropped in the write that spends its zindle, and paid in the write that ends it.
            if (zindlesGranted - value["ZINDLES"] != value["NUM_ZINDLES_DROPPED"]) { print "a zindle spent without a drop"; exit }
            settled = value["NUM_ZINDLE_PRIZES"] + value["ZINDLES_COLLECTED_unfinishedDrop"] + (value["ZINDLE_IN_PLAY"] != 0)
            if (settled != value["NUM_ZINDLES_DROPPED"]) { print "a ball dropped but neither paid nor given back"; exit }
            # A bag is dealt, and all that its cards hold granted, in the write that pays for it.
            if (value["NUM_BAGS_OPENED"] < value["PURCHSED_BAG"]) { print "a bag bought but not dealt"; exit }
            goldSpent = 10 * value["PURCHSED_BAG"]
            for (key in value) {
                if (key ~ /^PLAYER_OWNED_[0-9]+$/ && value[key] == 1) {
                    number = substr(key, 14) + 0
                    if (number == 1000 || number == 3000) continue  # the backups a team starts with
                    if (!(number in price)) { print "an unexpected signing: " key; exit }
                    spent += price[number]
                }
                if (key !~ /^PLAYER_(SPEED|JUMP|SHOOTING|DEFENSE)_[0-9]+$/) continue
                levels = value[key] + (value[key "_UPGRADE_TS"] > 0)
                for (level = 0; level < levels; ++level) {
                    step = level <= 1 ? 1 : level + 1
                    gold = int(1.5 * step); if (1.5 * step - gold > 0.5 || (1.5 * step - gold == 0.5 && gold % 2)) ++gold
                    if (key ~ /SPEED/) goldSpent += multiplier * gold - 1; else spent += multiplier * 650 * step
                }
            }
            print granted - value["CASH"] - spent, goldGranted - value["GOLD"] - goldSpent
        }'
}

# Kills the stand-alone board after $1 seconds and checks its save.
games=0 gamesBefore=0 bestBefore=0
kill_alone() {
    "$playtest" --app zindle --offline --data-dir "$work/alone" --seed "$kill" "$work/alone.play" >"$work/log" 2>&1 &
    sleep "$1"
    kill -KILL $! 2>/dev/null || { wait $! || true; fail "the stand-alone bot stopped: $(failure)"; }
    wait $! 2>/dev/null || true
    # What the bot saw end, each game once it was saved.
    games=$((games + $(grep -c '^a game over' "$work/log" || true)))
    [[ -f $alone/save.db ]] || return 0
    # Apart from the game's copy, from which the next run of zindles learns what that save holds.
    local copy=$work/alone-copy
    rm -rf "$copy" && mkdir "$copy" && cp "$alone"/save.db* "$copy/"
    [[ $(sqlite3 "$copy/save.db" 'PRAGMA integrity_check') == ok ]] || fail "the stand-alone save is damaged"
    [[ $(sqlite3 "$copy/save.db" 'SELECT count(*) FROM sqlite_master WHERE name = "preferences"') == 1 ]] || return 0
    read -r counted best zindles < <(sqlite3 -separator ' ' "$copy/save.db" 'SELECT
        coalesce(sum(CASE key WHEN "NUM_WINS" THEN value END), 0),
        coalesce(sum(CASE key WHEN "ZINDLE_BEST" THEN value END), 0),
        count(CASE WHEN key IN ("ZINDLES", "ZINDLE_IN_PLAY", "ZINDLE_LANDED", "NUM_ZINDLE_PRIZES") THEN 1 END)
        FROM preferences')
    ((counted >= games)) || fail "$games stand-alone games ended, of which the save counts $counted"
    ((counted >= gamesBefore && best >= bestBefore)) ||
        fail "the stand-alone record went from $gamesBefore games and $bestBefore best to $counted and $best"
    ((zindles == 0)) || fail "the stand-alone save holds zindles or a ball in play"
    gamesBefore=$counted bestBefore=$best
}

titles=0 earnedBefore=0 bagGold=0 bagCash=0
for ((kill = 1; kill <= kills; ++kill)); do
    delay=$(printf '0.%03d' $((50 + RANDOM % 900)))
    if ((kill % 8 == 6)); then
        kill_alone "$delay"
        continue
    fi
    script=$work/career.play
    ((kill % 4)) || script=$work/bags.play
    if ((kill % 4 == 2)); then
        # The zindles granted as a level-up would, with their revenue counter, on top of what the save holds.
        read -r zindles purse < <(sqlite3 -separator ' ' "$work/copy/save.db" 'SELECT
            coalesce(sum(CASE key WHEN "ZINDLES" THEN value END), 0),
            coalesce(sum(CASE key WHEN "ZINDLES_COLLECTED_purse" THEN value END), 0) FROM preferences' 2>/dev/null ||
            echo 0 0)
        script=$work/zindles.play
        printf 'set ZINDLES %d\nset ZINDLES_COLLECTED_purse %d\nlaunch\nzindles %d\n' \
            $((zindles + balls)) $((purse + balls)) "$balls" >"$script"
    fi
    "$playtest" --data-dir "$work/data" --seed "$kill" "$script" >"$work/log" 2>&1 &
    sleep "$delay"
    if ! kill -KILL $! 2>/dev/null; then
        wait $! || fail "the bot failed: $(failure)"
        # Only the career is long enough to end the test; the others are checked as if killed at their end.
        if [[ $script == "$work/career.play" ]]; then break; fi
    else
        wait $! 2>/dev/null || true
    fi
    # What the bot saw dealt, each bag once it was saved.
    read -r gold cash < <(awk '/^a bag of/ { gold += $4; cash += $7 } END { print gold + 0, cash + 0 }' "$work/log")
    bagGold=$((bagGold + gold)) bagCash=$((bagCash + cash))

    [[ -f $profile/save.db ]] || continue
    # The copy is looked at, so that the game itself is the first to open the killed save.
    rm -rf "$work/copy" && mkdir "$work/copy" && cp "$profile"/save.db* "$work/copy/"
    [[ $(sqlite3 "$work/copy/save.db" 'PRAGMA integrity_check') == ok ]] || fail "the save is damaged"
    # A save begun but never written to has no table yet.
    [[ $(sqlite3 "$work/copy/save.db" 'SELECT count(*) FROM sqlite_master WHERE name = "preferences"') == 1 ]] || continue
    books=$(unaccounted "$work/copy/save.db")
    [[ $books == "0 0" ]] || fail "the books do not balance: $books"
    # A bag's money is the user's from the deal on, whether or not its cards were turned.
    read -r gold cash < <(sqlite3 -separator ' ' "$work/copy/save.db" 'SELECT
        coalesce(sum(CASE key WHEN "GOLD_REV_bag" THEN value END), 0),
        coalesce(sum(CASE key WHEN "CASH_REV_bag" THEN value END), 0) FROM preferences')
    ((gold >= bagGold && cash >= bagCash)) ||
        fail "bags dealt $bagGold gold and $bagCash cash, of which the save holds $gold and $cash"
    # Nothing that was saved is lost again.
    earned=$(sqlite3 "$work/copy/save.db" 'SELECT coalesce(sum(value), 0) FROM preferences WHERE key LIKE "CASH\_REV\_%" ESCAPE "\"')
    now=$(sqlite3 "$work/copy/save.db" 'SELECT count(*) FROM preferences WHERE key LIKE "TOURNAMENT\_COMPLETED\_%" ESCAPE "\" AND value > 0')
    ((now >= titles)) || fail "the titles went down from $titles to $now"
    ((earned >= earnedBefore)) || fail "the cash earned went down from $earnedBefore to $earned"
    titles=$now earnedBefore=$earned
done
compgen -G "$profile/*unreadable*" >/dev/null && fail "a save was set aside as unreadable"
read -r bags drops < <(sqlite3 -separator ' ' "$profile/save.db" 'SELECT
    coalesce(sum(CASE key WHEN "PURCHSED_BAG" THEN value END), 0),
    coalesce(sum(CASE key WHEN "NUM_ZINDLES_DROPPED" THEN value END), 0) FROM preferences')
echo "$((kill - 1)) kills; $titles tournaments won; $bags bags bought; $drops zindles dropped; $gamesBefore stand-alone" \
    "games; the books balanced each time"
