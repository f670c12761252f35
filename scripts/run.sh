#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages "${game_packages[@]}"
build release dunkora zindle dunkora-playtest
exec "$root/build/release/dunkora" "$@"
