#!/usr/bin/env bash
# Configures and builds. Without arguments: everything (both programs, the product database,
# the help document, the tests and the benchmark). With target names: only those.
# YX_BUILD_DIR and YX_CMAKE_ARGS choose another build folder and extra CMake settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir="${YX_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${YX_CMAKE_ARGS:-}
if (($#)); then
  cmake --build "$dir" --parallel --target "$@"
else
  cmake --build "$dir" --parallel
fi
