#!/usr/bin/env bash
# Builds the launcher and its tests, warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
