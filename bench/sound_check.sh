#!/usr/bin/env bash
# Plays the game's sounds through the real sound module into a private PulseAudio server and
# counts those heard in what the server sends out, as a person at a PulseAudio desktop hears
# them. Skipped (status 0) where PulseAudio is not installed; not part of the tests, as the game
# does not depend on it.
#   bench/sound_check.sh        ROUNDS=N  rounds of sound_play, about 16 s each (default 2)
#                               BUILD=DIR the build tree to use (default build/bench, Release)
#                               KEEP=DIR  where to leave the recordings and the counts
#                               VERBOSE=1 each sound played beside each heard
#                               SUSPEND=1 the server suspends its sink after 1 s of quiet, as a
#                                         desktop's does (the recording then skips those spans)
# Prints the measuring's own check (the same sounds played by paplay must all be heard), then
# "heard X of Y" for the game's sounds, each sound's count and what the module does in the quiet
# after the last sound. Status 1 when a sound played is not heard whole.
#
# The server writes its output through module-pipe-sink, which runs on the system clock whether
# anything plays or not, into a file: a faithful real-time recording from the first sample. (A
# null sink's monitor is not: while no stream plays it sends next to nothing, so silences shrink
# and the start of the first sound after one is lost.)
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in pulseaudio pactl paplay; do
  if ! command -v "$tool" >/dev/null; then
    echo "sound_check: skipped: $tool is not installed (apt-get install pulseaudio pulseaudio-utils)"
    exit 0
  fi
done
ROUNDS=${ROUNDS:-2}
BUILD=${BUILD:-build/bench}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --target sound_play sound_count corvanda_sound >/dev/null
SOUNDS=$BUILD/src/sound/sounds

WORK=$(mktemp -d)
SERVER=
RECORDER=
stop_server() {
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null && wait "$SERVER" 2>/dev/null || true
  [ -n "$RECORDER" ] && wait "$RECORDER" 2>/dev/null || true
  SERVER= RECORDER=
}
cleanup() {
  stop_server
  if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp "$WORK"/*.raw "$WORK"/*.txt "$WORK"/*.log "$KEEP"/ 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Only the private server is reached: its own runtime folder, home (for its cookie) and address,
# and no X display through which a desktop's server could be announced.
export XDG_RUNTIME_DIR=$WORK/runtime HOME=$WORK/home PULSE_SERVER=unix:$WORK/runtime/pulse/native
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset DISPLAY

# Starts a server whose one sink, the default, writes everything played into RECORDING.
start_server() {  # recording
  mkfifo "$WORK/out.fifo"
  cat "$WORK/out.fifo" >"$1" &
  RECORDER=$!
  pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    --load="module-pipe-sink sink_name=out file=$WORK/out.fifo format=s16le rate=44100 channels=1 use_system_clock_for_timing=yes" \
    --load="module-native-protocol-unix" ${SUSPEND:+--load="module-suspend-on-idle timeout=1"} \
    >>"$WORK/server.log" 2>&1 &
  SERVER=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink out
  rm -f "$WORK/out.fifo"
}

count() { sed -n "s/^heard \([0-9]*\) $2, \([0-9]*\) cut$/\1 \2/p" "$1"; }

# The measuring's own check: paplay plays each sound alone, then two at once, then all four (at
# half loudness, so that together they do not clip).
start_server "$WORK/check.raw"
for name in laid drawn won lost; do paplay "$SOUNDS/$name.wav"; sleep 0.3; done
players=()
paplay "$SOUNDS/laid.wav" & players+=($!)
paplay "$SOUNDS/won.wav"
for name in laid drawn won lost; do paplay --volume=32768 "$SOUNDS/$name.wav" & players+=($!); done
wait "${players[@]}"
sleep 0.5
stop_server
"$BUILD/bench/sound_count" "$WORK/check.raw" "$SOUNDS" >"$WORK/check.txt"
check_heard=0
for name in laid drawn won lost; do
  read -r n cut < <(count "$WORK/check.txt" "$name")
  check_heard=$((check_heard + n - cut))
done
check_unexplained=$(grep -c '?' "$WORK/check.txt" || true)
echo "paplay: heard $check_heard of 10 whole ($check_unexplained unexplained onsets)"
if [ "$check_heard" != 10 ] || [ "$check_unexplained" != 0 ]; then
  echo "sound_check: the recording is not faithful; what was counted:"
  cat "$WORK/check.txt"
  exit 2
fi

# The game's sounds, through the module.
start_server "$WORK/game.raw"
player=0
"$BUILD/bench/sound_play" --rounds "$ROUNDS" >"$WORK/played.txt" 2>"$WORK/play.log" || player=$?
stop_server
"$BUILD/bench/sound_count" "$WORK/game.raw" "$SOUNDS" >"$WORK/heard.txt"
played=0 heard=0 cuts=0 detail=
for name in laid drawn won lost; do
  p=$(sed -n "s/^played \([0-9]*\) $name$/\1/p" "$WORK/played.txt")
  read -r n cut < <(count "$WORK/heard.txt" "$name")
  played=$((played + p)) heard=$((heard + n - cut)) cuts=$((cuts + cut))
  detail="$detail${detail:+, }$name $((n - cut))/$p"
done
echo "heard $heard of $played whole ($detail; $cuts cut, $(grep -c '?' "$WORK/heard.txt" || true) unexplained onsets)"
grep '^quiet' "$WORK/played.txt" || true
if [ -s "$WORK/play.log" ]; then echo "the player printed:"; head -5 "$WORK/play.log"; fi
[ "$player" = 0 ] || echo "sound_play ended with status $player"
if [ "${VERBOSE:-}" = 1 ]; then
  paste <(grep -E '^[0-9.]+ [a-z]+$' "$WORK/played.txt") <(grep -E '^[0-9.]+ ' "$WORK/heard.txt" | sort -g) || true
fi
[ "$heard" = "$played" ] && [ "$player" = 0 ]
