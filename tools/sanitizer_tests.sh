#!/usr/bin/env bash
# Builds the program and its tests a second time, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitizers/, and runs every test
# there. The first report ends the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers="-fsanitize=address,undefined"
cmake -S . -B build-sanitizers -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build build-sanitizers
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
# Leaks of libraries that are not ours, listed with their reasons.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)"
