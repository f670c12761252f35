#!/usr/bin/env bash
# Title data and account restores can put anything in any preference. With every key the game names set to the same
# extreme, and then to a seeded mixture of extremes, the game has to start and take a monkey's taps: it may fall back
# to a default, but no engine error, crash or screen without a way on. The keys are the upper-case names in the
# sources. Run it with the debug build to have the sanitizers catch an overflow.
set -euo pipefail

playtest=$1/dunkora-playtest
sources=$(dirname "$0")/../../src
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=${SEED:-7}

# A name that ends in "_" is followed by numbers, one that starts with it follows those, and "{}" stands for a number.
mapfile -t keys < <(grep -rhoE '"[A-Z_][A-Z0-9_{}]*[A-Z0-9_{}]"' "$sources" | tr -d '"' | sort -u | awk '
    function expand(key, i, n, numbers) {
        if (!(i = index(key, "{}"))) { keys[key] = 1; return }
        for (n = split("0 1 5 124", numbers, " "); n > 0; --n) expand(substr(key, 1, i - 1) numbers[n] substr(key, i + 2))
    }
    /^_/ { suffixes[$0] = 1; next }
    /_$/ { for (n = split("0 1 4 13 124 125 1000 2001 0_0 0_13", numbers, " "); n > 0; --n) numbered[$0 numbers[n]] = 1; next }
    { expand($0) }
    END {
        for (key in numbered) { keys[key] = 1; for (suffix in suffixes) keys[key suffix] = 1 }
        for (key in keys) print key
    }' | sort)
extremes=(2147483647 -2147483648 -1 0 1000000000 '""' '"x"' "\"$(printf '%0300d' 9)\"")

# run NAME [VALUE]: writes VALUE, or a value drawn for each, in every key, then plays.
run() {
    local script=$work/$1.play key
    for key in "${keys[@]}"; do
        # Developer mode would only add tools that the monkey leaves alone.
        [[ $key == DEVMODE ]] && continue
        echo "set $key ${2:-${extremes[RANDOM % ${#extremes[@]}]}}"
    done >"$script"
    printf 'launch\nmonkey 150\nlaunch\nmonkey 50\n' >>"$script"
    "$playtest" --seed 5 "$script" >"$work/$1.log" 2>&1 || {
        echo "FAILED with every key $1:" >&2
        tail -n 30 "$work/$1.log" >&2
        exit 1
    }
}

run highest 2147483647
run lowest -2147483648
run minus-one -1
run text '"x"'
for mixture in 1 2 3; do run "mixture-$mixture"; done
echo "${#keys[@]} keys, each set to the highest and lowest numbers, -1, a text and three mixtures: no fault"
