#!/usr/bin/env bash
# The bot plays 200 seeded matches across the tour. Each has to end, with no ball or player stuck on the way.
set -euo pipefail

"$1/dunkora-balance" --shots 0 --wins 0 --soak 200
