#!/usr/bin/env bash
# Builds everything and runs every test (widgets offscreen).
# scripts/test.sh         the release build in build/ (what CI runs)
# scripts/test.sh asan    the same tests built with AddressSanitizer and
#                         UndefinedBehaviorSanitizer in build-asan/ (slower)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
case "${1:-}" in
  asan|sanitize)
    dir=build-asan
    export YX_BUILD_DIR=$dir
    export YX_CMAKE_ARGS="-DYX_SANITIZE=ON"
    # Any finding ends the test that made it; leaks of the Qt platform plugins are not ours.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    ;;
  "") ;;
  *) echo "usage: scripts/test.sh [asan]" >&2; exit 2 ;;
esac
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
