#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the plain build, the
# build under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for a short time each, and the window smoke test under Xvfb.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/setup.sh"
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

cmake -S "$top" -B "$top/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVIX_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j "$jobs"
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs" -LE window

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER=clang++ -DTAVIX_FUZZ=ON >/dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target fuzz_targets
ctest --test-dir "$top/build-fuzz" --output-on-failure -L fuzz
echo "all tests passed"
