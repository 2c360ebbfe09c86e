#!/usr/bin/env bash
# Set up, build a release build and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANDA_TESTS=OFF >/dev/null
cmake --build build/release --target corvanda
exec build/release/src/app/corvanda "$@"
