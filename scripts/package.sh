#!/usr/bin/env bash
# Set up, build a release build and make the Debian package build/release/corvanda_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANDA_TESTS=OFF -DCORVANDA_BENCH=OFF >/dev/null
cmake --build build/release
(cd build/release && cpack -G DEB)
