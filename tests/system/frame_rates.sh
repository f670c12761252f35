#!/usr/bin/env bash
# The tutorial and a tour match at 30, 60 and 144 frames a second. The bot decides and touches once a frame, so the
# plays, and with them the scores, differ from one rate to another; what must not differ is that every step of the
# tutorial is reached, that each match ends, and what the first launch leaves in the save, cash aside: its prize
# follows the score.
set -euo pipefail

playtest=$1/dunkora-playtest
scripts=$(dirname "$0")/../play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# From the first launch through the tutorial and the scrimmage to the team's naming.
cat >"$work/first_launch.play" <<'EOF'
launch
tap "ContinueButton"
until scene GamePlay
autoplay
until scene GameResults
tap "ContinueReplayButton"
tap-until "ClaimButton" "NAME YOUR TEAM"
print pref STARTED_TUTORIAL
print pref COMPLETED_SCRIM
print pref XP
print pref GOLD
EOF

for fps in 30 60 144; do
    "$playtest" --fps "$fps" "$scripts/tutorial_by_keys.play"
    "$playtest" --fps "$fps" --offline "$scripts/tour_first_title.play"
    "$playtest" --fps "$fps" "$work/first_launch.play" >"$work/$fps.txt"
done
for fps in 30 144; do
    if ! cmp -s "$work/60.txt" "$work/$fps.txt"; then
        echo "FAILED: the first launch at $fps frames a second left another save:" >&2
        diff "$work/60.txt" "$work/$fps.txt" >&2
        exit 1
    fi
done
echo "At 30, 60 and 144 frames a second: the tutorial reached each step, every match ended, and the saves agreed."
