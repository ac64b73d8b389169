#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the plain build, the
# build under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets for a short time each, the window smoke test under Xvfb, and the
# threaded computation under ThreadSanitizer.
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

# The threaded computation under ThreadSanitizer: the engine's tests and the
# end-to-end tests of computing on several threads.
cmake -S "$top" -B "$top/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIX_TSAN=ON >/dev/null
cmake --build "$top/build-tsan" -j "$jobs" --target tavix tavix_window test_engine test_e2e
TAVIX_THREADS=3 ctest --test-dir "$top/build-tsan" --output-on-failure -j "$jobs" -L engine
ctest --test-dir "$top/build-tsan" --output-on-failure -j "$jobs" -L e2e \
      -R 'SamePicture|BadThreadSetting|BatchWithoutDisplay|ComputationKeys'

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER=clang++ -DTAVIX_FUZZ=ON >/dev/null
cmake --build "$top/build-fuzz" -j "$jobs" --target fuzz_targets
ctest --test-dir "$top/build-fuzz" --output-on-failure -L fuzz
echo "all tests passed"
