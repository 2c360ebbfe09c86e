#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for one purpose; nothing is installed twice.
#   scripts/setup.sh game      building and running the game (scripts/run.sh)
#   scripts/setup.sh package   the game and its Debian package (scripts/package.sh)
#   scripts/setup.sh test      the game, every test, the sanitizers, fuzzing, benchmarks (scripts/test.sh)
#   scripts/setup.sh --list P  prints the packages of purpose P, one a line, and installs nothing
# As root it installs at once; otherwise through sudo when sudo may be used here (no password
# needed, or a terminal to ask for one). When neither, it names the missing packages and the
# command that installs them as root, and stops with status 1. apt's output goes to
# build/logs/setup-<purpose>.log and is shown only when apt fails.
# CORVANDA_WITH_X=1 adds Xvfb and the tools bench/run.sh uses with it; CORVANDA_EXTRA_PACKAGES
# adds names of one's own.
set -euo pipefail
cd "$(dirname "$0")/.."

game=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev fonts-liberation2)
# cpack's Debian generator reads the libraries' dependencies with dpkg-shlibdeps, and each
# file's kind with file.
package=("${game[@]}" dpkg-dev file)
# clang 14 builds the sanitizer run (its runtime is libclang-rt) and the fuzzer; the install
# check validates the desktop entry, the AppStream file and the manual page; the desktop tests
# run the windows on a private Xvfb with openbox (xprop tells when it is ready) and read the
# frames from the server (libxcb1-dev); the screen-reader match runs there too, with the
# accessibility bus and a real client (pyatspi).
test=("${game[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
      desktop-file-utils appstream man-db xvfb openbox x11-utils libxcb1-dev
      xdotool at-spi2-core python3-pyatspi dbus-daemon)

list=0
if [ "${1:-}" = --list ]; then list=1; shift; fi
case "${1:-}" in
  game) packages=("${game[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  -h|--help) echo "usage: scripts/setup.sh [--list] game|package|test"; exit 0 ;;
  *) echo "setup.sh: no purpose ${1:-given}; usage: scripts/setup.sh [--list] game|package|test" >&2; exit 2 ;;
esac
[ "${CORVANDA_WITH_X:-0}" = 1 ] && packages+=(xvfb imagemagick xdotool)
read -r -a extra <<<"${CORVANDA_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
if [ $list = 1 ]; then printf '%s\n' "${packages[@]}"; exit 0; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command_as_root="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  why=""
  if ! command -v sudo >/dev/null; then
    why="sudo is not installed"
  elif sudo -n true 2>/dev/null; then
    as_root=(sudo)
  elif ! { : </dev/tty; } 2>/dev/null; then
    # sudo asks for its password on the terminal, and there is none (CI, cron, a pipe from ssh).
    why="sudo needs a password and there is no terminal to ask for it"
  elif sudo -v; then
    as_root=(sudo)
  else
    why="sudo refused"
  fi
  if [ -n "$why" ]; then
    echo "setup.sh: these Debian packages are missing: ${missing[*]} ($why); install them as root with: $command_as_root" >&2
    exit 1
  fi
fi

logs=build/logs
mkdir -p "$logs"
log=$logs/setup-$1.log
echo "setup.sh: installing the missing Debian packages: ${missing[*]} (log: $log)"
start=$SECONDS
# sudo drops the caller's environment, so the front end is set on apt's own command line. Another
# apt at work holds dpkg's lock: wait for it rather than fail.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout=600)
if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  echo "setup.sh: apt-get failed; the end of $log:" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
echo "setup.sh: installed in $((SECONDS - start)) s"
