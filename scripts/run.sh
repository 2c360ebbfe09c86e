#!/usr/bin/env bash
# Set up what the game needs, build a release build and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help)
    echo "usage: scripts/run.sh [game arguments]   installs what is missing, builds build/release and starts the game"
    echo "  (the game takes Qt's standard options, such as -platform, -style or -reverse)"
    exit 0 ;;
esac

# Without a window system Qt can only abort when the window opens: say so before installing or
# building anything. A platform chosen by hand (offscreen, vnc, linuxfb) is the user's business.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: Corvanda opens a window and needs a graphical session (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set here; run it from a desktop session (or over ssh -X)." >&2
  exit 1
fi

scripts/setup.sh game
source scripts/stage.sh
stage "configuring the release build (build/release)" release-configure.log cmake --preset release
stage "building the game" release-build.log cmake --build --preset release
exec build/release/src/app/corvanda "$@"
