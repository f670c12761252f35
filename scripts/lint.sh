#!/usr/bin/env bash
# Checks the formatting and the layering. With --fix it reformats; with --tidy it also runs clang-tidy, which is slow.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages clang-format-14
mapfile -t sources < <(find src tests tools -name '*.h' -o -name '*.cpp')
if [[ ${1:-} == --fix ]]; then
    clang-format-14 -i "${sources[@]}"
else
    printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 40 clang-format-14 --dry-run --Werror
fi

# Who may include whom is set out in docs/architecture.md.
includes() { grep -rnE "^#include [\"<]($1)" "${@:2}" || true; }
game='core|roster|presentation|career|match|online|ads|zindle'
crossings=$(
    includes "($game|scenes|app)/" src/platform
    includes 'SDL|box2d|sqlite3|curl|cgif|gif_lib|nlohmann|spdlog|openssl' src --exclude-dir=platform
    includes '(scenes|app)/' src --exclude-dir=scenes --exclude-dir=app
    includes "($game)/" src/*/model | grep -vE '"[a-z]+/model/' || true
)
if [[ -n $crossings ]]; then
    printf 'These includes cross a layer:\n%s\n' "$crossings" >&2
    exit 1
fi

if [[ ${1:-} == --tidy ]]; then
    install_packages "${game_packages[@]}" clang-tidy
    cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING
    run-clang-tidy -quiet -p build/tidy "$root/src/"
fi
