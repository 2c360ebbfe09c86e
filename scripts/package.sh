#!/usr/bin/env bash
# Set up, build a release build and make the Debian package build/release/corvanda_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") ;;
  -h|--help) echo "usage: scripts/package.sh   sets up, builds and leaves build/release/corvanda_<version>_amd64.deb"; exit 0 ;;
  *) echo "package.sh: takes no arguments, not $1" >&2; exit 2 ;;
esac
scripts/setup.sh package
source scripts/stage.sh
stage "configuring the release build (build/release)" release-configure.log cmake --preset release
stage "building the game, its icons and help" package-build.log cmake --build --preset package
stage "making the Debian package" package-cpack.log bash -c 'cd build/release && cpack -G DEB'
ls build/release/corvanda_*_amd64.deb
