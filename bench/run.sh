#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and prints every figure and ratio:
#   start-up and peak memory against a bare Qt window and one with text, the answer to a move,
#   idle wake-ups from the first frame, resident memory over hundreds of hands, and the engine on
#   Google Benchmark.
#   RUNS=N  start-up runs of each program (default 15)    ANSWERS=N  timed moves (default 150)
#   IDLE=S  seconds of idle from the first frame (default 30)    HANDS=N  hands played (default 500)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-15}
ANSWERS=${ANSWERS:-150}
IDLE=${IDLE:-30}
HANDS=${HANDS:-500}
BUILD=build/bench
BIN=$BUILD/bench

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target engine_bench startup_corvanda startup_bare move_answer idle_probe memory_probe corvanda >/dev/null

WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
GAME_PIDS=()
cleanup() {
  for pid in "${GAME_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$WORK/runtime && mkdir -m 700 "$XDG_RUNTIME_DIR"

# A private X server when Xvfb is installed: a real window system next to the offscreen platform,
# with openbox managing its windows when that is installed, as a desktop would.
PLATFORMS=(offscreen)
if command -v Xvfb >/dev/null; then
  for d in $(seq 90 120); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || break; done
  Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
  export DISPLAY=":$d"
  PLATFORMS+=(xcb)
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    sleep 0.5
  fi
fi
WM_NOTE="no window manager"; [ -n "$WM_PID" ] && WM_NOTE="openbox"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g ? "met" : "NOT met") }'; }

# One start-up: wall time from exec to the end after the first paint, then the program's own line.
startup_once() {  # platform, name, command...
  local platform=$1 name=$2; shift 2
  local t0 t1 line
  t0=$(date +%s%N)
  line=$(QT_QPA_PLATFORM=$platform "$@" 2>/dev/null)
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 )) $line" >>"$WORK/$platform.$name"
}

echo "== 1. Start-up to the first paint ($RUNS runs of each, alternating; medians)"
for platform in "${PLATFORMS[@]}"; do
  for name in corvanda bare text; do rm -f "$WORK/$platform.$name"; done
  startup_once "$platform" warm "$BIN/startup_corvanda"  # fills the page cache; not counted
  startup_once "$platform" warm "$BIN/startup_bare"
  for i in $(seq "$RUNS"); do
    if [ $((i % 2)) = 1 ]; then order=(corvanda bare text); else order=(text bare corvanda); fi
    for name in "${order[@]}"; do
      case $name in
        corvanda) startup_once "$platform" corvanda "$BIN/startup_corvanda" ;;
        bare) startup_once "$platform" bare "$BIN/startup_bare" ;;
        text) startup_once "$platform" text "$BIN/startup_bare" --text ;;
      esac
    done
  done
  printf '  platform %-9s %12s %16s %14s\n' "$platform" "wall ms" "in-process ms" "peak RSS KiB"
  declare -A wall inproc peak
  for name in corvanda bare text; do
    f=$WORK/$platform.$name
    wall[$name]=$(awk '{ print $1 / 1000 }' "$f" | median)
    inproc[$name]=$(field first_paint_ms <"$f" | median)
    peak[$name]=$(field hwm_kib <"$f" | median)
    label=$name; [ $name = bare ] && label="bare window"; [ $name = text ] && label="window with text"
    printf '  %-18s %12.1f %16.1f %14.0f\n' "$label" "${wall[$name]}" "${inproc[$name]}" "${peak[$name]}"
  done
  rw=$(ratio "${wall[corvanda]}" "${wall[text]}")
  rm=$(ratio "${peak[corvanda]}" "${peak[text]}")
  goal=""; [ "$platform" = xcb ] && goal=" (wall $(verdict "$rw" 1.10), memory $(verdict "$rm" 1.10); goal <= 1.10 under Xvfb, $WM_NOTE)"
  echo "  ratio corvanda / window with text: wall $rw, peak memory $rm$goal"
  echo "  ratio corvanda / bare window: wall $(ratio "${wall[corvanda]}" "${wall[bare]}"), peak memory $(ratio "${peak[corvanda]}" "${peak[bare]}")"
  echo "  corvanda's milestones (median ms from main): app $(field app_ms <"$WORK/$platform.corvanda" | median)," \
       "window built $(field window_ms <"$WORK/$platform.corvanda" | median)," \
       "Start() returned $(field started_ms <"$WORK/$platform.corvanda" | median)," \
       "first paint begun $(field paint_begun_ms <"$WORK/$platform.corvanda" | median)"
  unset wall inproc peak
done

echo
echo "== 2. Answer to a move: drop to the computer's tile painted ($ANSWERS moves, offscreen)"
line=$(QT_QPA_PLATFORM=offscreen "$BIN/move_answer" --runs "$ANSWERS" 2>/dev/null)
p95=$(field painted_p95_ms <<<"$line")
echo "  median $(field painted_median_ms <<<"$line") ms, 95th percentile $p95 ms, worst $(field painted_max_ms <<<"$line") ms" \
     "(paint begun: median $(field paint_begun_median_ms <<<"$line") ms; answers lost: $(field lost <<<"$line"))"
echo "  beyond Timer1's 25 ms: median $(field beyond_timer1_median_ms <<<"$line") ms, 95th percentile" \
     "$(field beyond_timer1_p95_ms <<<"$line") ms ($(verdict "$p95" 30) at the 95th percentile, goal <= 25 + 5 ms)"

echo
echo "== 3. Idle: the game waiting for the person, $IDLE s from the first frame"
# perf counts only while a thread runs: "<not counted>" means the process never ran.
perf_idle() {  # pid, output file
  if command -v perf >/dev/null && perf stat -e context-switches true >/dev/null 2>&1; then
    perf stat -x, -e context-switches,cpu-clock -p "$1" -o "$2" -- sleep "$IDLE" >/dev/null 2>&1 || true
  else
    sleep "$IDLE"
  fi
}
perf_note() {  # perf output file
  [ -s "$1" ] || { echo "perf not available"; return; }
  local cs cpu
  cs=$(awk -F, '$3 == "context-switches" { print $1 }' "$1")
  cpu=$(awk -F, '$3 == "cpu-clock" { print $1 }' "$1")
  [ "$cs" = "<not counted>" ] && cs="0 (never scheduled)"
  [ "$cpu" = "<not counted>" ] && cpu=0
  echo "perf: $cs context switches, $cpu ms of processor"
}
# The real executable, its settings in a fresh XDG_CONFIG_HOME, watched from outside from the
# moment its window is mapped (under X) or a second after exec (offscreen) for IDLE seconds.
real_idle() {  # platform
  local platform=$1 pid
  mkdir -p "$WORK/config-$platform"
  XDG_CONFIG_HOME=$WORK/config-$platform QT_QPA_PLATFORM=$platform "$BUILD/src/app/corvanda" >/dev/null 2>&1 &
  pid=$!
  if [ "$platform" = xcb ] && command -v xdotool >/dev/null; then
    timeout 10 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
    sleep 0.2
  else
    sleep 1
  fi
  perf_idle "$pid" "$WORK/perf.$platform"
  echo "  corvanda executable ($platform): $(perf_note "$WORK/perf.$platform"), $(ls /proc/"$pid"/task | wc -l) threads" \
       >"$WORK/real.$platform"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
probe_idle() {  # platform
  local line
  line=$(QT_QPA_PLATFORM=$1 "$BIN/idle_probe" --seconds "$IDLE" 2>/dev/null | head -1)
  echo "  in the game ($1): $(field paint_events <<<"$line") paints, $(field update_requests <<<"$line") update requests," \
       "$(field timer_events <<<"$line") timer events, $(field all_events <<<"$line") events in all," \
       "$(field voluntary_switches <<<"$line") voluntary + $(field involuntary_switches <<<"$line") involuntary switches," \
       "$(field threads <<<"$line") threads (the probe's own end timer: 1 timer event, 1 wake-up)" >"$WORK/probe.$1"
}
# Resident memory over HANDS hands of matches, every window shown and answered.
memory() {  # platform
  QT_QPA_PLATFORM=$1 "$BIN/memory_probe" --hands "$HANDS" 2>/dev/null >"$WORK/memory.$1" || true
}
# Two windows on one X server would hand the focus to and fro, so each idle game under X has the
# server to itself; the offscreen ones and the offscreen memory run alongside.
memory offscreen & GAME_PIDS+=($!)
probe_idle offscreen & GAME_PIDS+=($!)
real_idle offscreen & GAME_PIDS+=($!)
if [[ " ${PLATFORMS[*]} " == *" xcb "* ]]; then
  probe_idle xcb
  real_idle xcb
fi
wait "${GAME_PIDS[@]}" 2>/dev/null || true
GAME_PIDS=()
for platform in "${PLATFORMS[@]}"; do cat "$WORK/probe.$platform" "$WORK/real.$platform"; done

echo
echo "== 4. Memory over $HANDS hands of matches (every window shown and answered)"
[[ " ${PLATFORMS[*]} " == *" xcb "* ]] && memory xcb
for platform in "${PLATFORMS[@]}"; do
  line=$(grep '^memory_probe' "$WORK/memory.$platform" || true)
  growth=$(field growth_kib <<<"$line")
  echo "  $platform: VmRSS after the first hand $(field first_rss_kib <<<"$line") KiB, after hand $HANDS" \
       "$(field last_rss_kib <<<"$line") KiB: +$growth KiB ($(verdict "${growth:-1e9}" 3072), goal <= 3 MB);" \
       "RssAnon $(field first_anon_kib <<<"$line") -> $(field last_anon_kib <<<"$line") KiB"
  echo "   windows answered:${line#*windows:}"
  grep '^  after hand' "$WORK/memory.$platform" | awk '{ printf "%s%s %s", (NR > 1 ? ", " : "    hand/RSS KiB: "), $3, $5 } END { print "" }'
done

echo
echo "== 5. The engine (Google Benchmark, one core)"
pin=(); command -v taskset >/dev/null && pin=(taskset -c 0)
# JSON, not CSV: the CSV writer refuses counters that only some benchmarks have (allocs/hand).
"${pin[@]}" "$BIN/engine_bench" --benchmark_min_time=0.5 --benchmark_out="$WORK/engine.json" \
  --benchmark_out_format=json 2>/dev/null | sed -n '/^Benchmark/,$p;/^-----/d' | sed 's/^/  /'
for level in 1 2 3; do
  hps=$(python3 -c 'import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
print("%.0f" % next(r["items_per_second"] for r in runs if r["name"] == sys.argv[2]))' \
    "$WORK/engine.json" "BM_WholeHandSeeded/level:$level")
  echo "  whole hands, level $level: $hps hands/s ($(verdict "-$hps" -500000), goal >= 500000)"
done
