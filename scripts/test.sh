#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

install_packages "${game_packages[@]}" "${test_packages[@]}"

build release
run_tests release

# Again under the address and undefined-behaviour sanitizers: the engine's tests, and the monkey over the whole game,
# also with extreme values in every preference.
build debug dunkora-platform-tests dunkora-playtest
run_tests debug --tests-regex '^(sanitized\.platform|play\.monkey|system\.extreme_preferences)'

# And under the thread sanitizer: the engine's tests and the pictures' and the replay's, which make rasters and GIFs
# on other threads.
build threads dunkora-platform-tests dunkora-presentation-tests
run_tests threads --tests-regex '^sanitized\.'
