#!/usr/bin/env bash
# Proves the Debian package on a machine that has none of the build's packages: makes a minimal
# Debian 12 tree with debootstrap, installs the package there with apt (which brings what it
# depends on), starts the game from its desktop entry under a private Xvfb and leaves a
# screenshot in <tree>/tmp/started.png. Needs root and the Debian mirror; takes a few minutes.
#   scripts/check_deb.sh [build/release/corvanda_2.01_amd64.deb] [tree folder]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h|--help) echo "usage: sudo scripts/check_deb.sh [package.deb] [tree folder]"; exit 0 ;;
  -*) echo "check_deb.sh: unknown option $1; usage: sudo scripts/check_deb.sh [package.deb] [tree folder]" >&2; exit 2 ;;
esac
[ $# -le 2 ] || { echo "check_deb.sh: two arguments at most, not $#" >&2; exit 2; }
deb=$(realpath "${1:-build/release/corvanda_2.01_amd64.deb}")
tree=${2:-/tmp/corvanda-fresh}
[ "$(id -u)" -eq 0 ] || { echo "check_deb.sh: run as root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
[ -d "$tree/usr" ] || debootstrap --variant=minbase bookworm "$tree" http://deb.debian.org/debian
cp "$deb" "$tree/tmp/corvanda.deb"
mount --bind /proc "$tree/proc"
trap 'umount "$tree/proc"' EXIT
chroot "$tree" bash -euc '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/corvanda.deb xvfb imagemagick >/dev/null
  Xvfb :7 -screen 0 800x400x24 >/dev/null 2>&1 & xvfb=$!
  sleep 1
  export DISPLAY=:7 HOME=/root
  exec_line=$(sed -n "s/^Exec=//p" /usr/share/applications/org.corvanda.Corvanda.desktop)
  $exec_line >/dev/null 2>&1 & game=$!
  sleep 3
  kill -0 $game || { echo "the game did not stay up" >&2; exit 1; }
  import -window root /tmp/started.png
  kill $game $xvfb
'
echo "installed and started; screenshot: $tree/tmp/started.png"
