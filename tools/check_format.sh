#!/usr/bin/env bash
# Checks that every C++ file of the repository, tests included, is formatted
# as .clang-format says; lists the lines that are not and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
