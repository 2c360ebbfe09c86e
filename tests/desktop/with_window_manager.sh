#!/usr/bin/env bash
# Runs a command on a private X server of its own with openbox managing its windows, as on a
# player's desktop: title bars, frames and a window manager that places what it is asked to, and
# a session bus of its own, as a desktop has (with none, libdbus tries to start one with
# dbus-launch, and leaks on the way when it cannot).
#   tests/desktop/with_window_manager.sh COMMAND...
# Exits 77 (a skipped test to ctest) with the reason when no X server can be started here; a
# missing or failing openbox is a failure, since the tests are about what it does.
set -uo pipefail

skip() { echo "SKIPPED: $*; these tests need Xvfb (scripts/setup.sh test installs it)"; exit 77; }
fail() { echo "with_window_manager.sh: $*; scripts/setup.sh test installs openbox, x11-utils and dbus-daemon" >&2; exit 1; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v openbox >/dev/null || fail "openbox is not installed"
command -v xprop >/dev/null || fail "xprop (x11-utils) is not installed"
if [ -z "${CORVANDA_PRIVATE_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || fail "dbus-run-session (dbus-daemon) is not installed"
  CORVANDA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it once it accepts clients.
# The screen is 1280 x 1024 unless CORVANDA_SCREEN gives another size ("1920x1080").
Xvfb -displayfd 3 -screen 0 "${CORVANDA_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; skip "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

# openbox is ready once it names itself on the root window.
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
  || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

QT_QPA_PLATFORM=xcb "$@"
