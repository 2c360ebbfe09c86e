#!/usr/bin/env bash
# run.sh without a window system says that the game needs a graphical session and stops before
# anything is installed or built; with one (or a platform chosen by hand) it goes on to set-up.
source "$(dirname "$0")/common.sh"
# Stand-ins that leave a mark when run.sh gets as far as set-up or building, and stop it there.
printf '#!/bin/sh\necho setup >>"%s/reached"\nexit 3\n' "$scratch" >"$scratch/tree/scripts/setup.sh"
printf '#!/bin/sh\necho cmake >>"%s/reached"\nexit 3\n' "$scratch" >"$scratch/bin/cmake"
chmod +x "$scratch/tree/scripts/setup.sh" "$scratch/bin/cmake"

# case: the display variables set, expected status, expected to reach set-up
cases=(
  "|1|no"
  "DISPLAY=:97|3|yes"
  "WAYLAND_DISPLAY=wayland-9|3|yes"
  "QT_QPA_PLATFORM=offscreen|3|yes"
)
for c in "${cases[@]}"; do
  IFS='|' read -r display status reaches <<<"$c"
  name="with '${display:-nothing}'"
  rm -f "$scratch/reached"
  rc=0
  out=$(as_user env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$scratch/bin:$PATH" $display \
        "$scratch/tree/scripts/run.sh" 2>&1) || rc=$?
  [ "$rc" -eq "$status" ] || fail "$name: status $rc, expected $status; output: $out"
  if [ "$reaches" = no ]; then
    expect_in "$name" "$out" "needs a graphical session"
    [ ! -e "$scratch/reached" ] || fail "$name: went on to $(cat "$scratch/reached")"
    [ ! -e "$scratch/tree/build" ] || fail "$name: made a build folder"
  else
    [ "$(cat "$scratch/reached" 2>/dev/null)" = setup ] || fail "$name: did not go on to set-up"
  fi
done
finish
