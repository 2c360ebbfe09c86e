#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and prints every figure and ratio:
#   start-up and peak memory against a bare Qt window, the answer to a move, idle wake-ups,
#   and the engine on Google Benchmark.
#   RUNS=N  start-up runs of each program (default 15)    ANSWERS=N  timed moves (default 150)
#   IDLE=S  seconds of idle measured (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-15}
ANSWERS=${ANSWERS:-150}
IDLE=${IDLE:-5}
BUILD=build/bench
BIN=$BUILD/bench

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target engine_bench startup_corvanda startup_bare move_answer idle_probe corvanda >/dev/null

WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$WORK/runtime && mkdir -m 700 "$XDG_RUNTIME_DIR"

# A private X server when Xvfb is installed: a real window system next to the offscreen platform.
PLATFORMS=(offscreen)
if command -v Xvfb >/dev/null; then
  for d in $(seq 90 120); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || break; done
  Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
  export DISPLAY=":$d"
  PLATFORMS+=(xcb)
fi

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
  for name in corvanda bare menu; do rm -f "$WORK/$platform.$name"; done
  startup_once "$platform" warm "$BIN/startup_corvanda"  # fills the page cache; not counted
  startup_once "$platform" warm "$BIN/startup_bare"
  for i in $(seq "$RUNS"); do
    if [ $((i % 2)) = 1 ]; then order=(corvanda bare menu); else order=(menu bare corvanda); fi
    for name in "${order[@]}"; do
      case $name in
        corvanda) startup_once "$platform" corvanda "$BIN/startup_corvanda" ;;
        bare) startup_once "$platform" bare "$BIN/startup_bare" ;;
        menu) startup_once "$platform" menu "$BIN/startup_bare" --menu ;;
      esac
    done
  done
  printf '  platform %-9s %12s %16s %14s\n' "$platform" "wall ms" "in-process ms" "peak RSS KiB"
  declare -A wall inproc peak
  for name in corvanda bare menu; do
    f=$WORK/$platform.$name
    wall[$name]=$(awk '{ print $1 / 1000 }' "$f" | median)
    inproc[$name]=$(field first_paint_ms <"$f" | median)
    peak[$name]=$(field hwm_kib <"$f" | median)
    label=$name; [ $name = bare ] && label="bare window"; [ $name = menu ] && label="bare + menus"
    printf '  %-18s %12.1f %16.1f %14.0f\n' "$label" "${wall[$name]}" "${inproc[$name]}" "${peak[$name]}"
  done
  rw=$(ratio "${wall[corvanda]}" "${wall[bare]}")
  rm=$(ratio "${peak[corvanda]}" "${peak[bare]}")
  echo "  ratio corvanda / bare window: wall $rw ($(verdict "$rw" 1.2), goal <= 1.2), peak memory $rm ($(verdict "$rm" 1.2), goal <= 1.2)"
  echo "  ratio corvanda / bare + menus: wall $(ratio "${wall[corvanda]}" "${wall[menu]}"), peak memory $(ratio "${peak[corvanda]}" "${peak[menu]}")"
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
echo "== 3. Idle: the game waiting for the person, over $IDLE s"
for platform in "${PLATFORMS[@]}"; do
  line=$(QT_QPA_PLATFORM=$platform "$BIN/idle_probe" --seconds "$IDLE" 2>/dev/null | head -1)
  echo "  in the game ($platform): $(field paint_events <<<"$line") paints, $(field update_requests <<<"$line") update requests," \
       "$(field timer_events <<<"$line") timer events, $(field all_events <<<"$line") events in all," \
       "$(field voluntary_switches <<<"$line") voluntary + $(field involuntary_switches <<<"$line") involuntary switches," \
       "$(field threads <<<"$line") threads (the probe's own end timer: 1 timer event, 1 wake-up)"
done
# The real executable, watched from outside through /proc.
switches() {  # pid -> "threads voluntary involuntary"
  local n=0 v=0 nv=0 s
  for s in /proc/"$1"/task/*/status; do
    n=$((n + 1))
    v=$((v + $(sed -n 's/^voluntary_ctxt_switches:\s*//p' "$s")))
    nv=$((nv + $(sed -n 's/^nonvoluntary_ctxt_switches:\s*//p' "$s")))
  done
  echo "$n $v $nv"
}
for platform in "${PLATFORMS[@]}"; do
  mkdir -p "$WORK/config-$platform"
  XDG_CONFIG_HOME=$WORK/config-$platform QT_QPA_PLATFORM=$platform "$BUILD/src/app/corvanda" >/dev/null 2>&1 &
  GAME_PID=$!
  sleep 2
  read -r _ v0 nv0 < <(switches "$GAME_PID")
  perf_note=""
  if command -v perf >/dev/null && perf stat -e context-switches true >/dev/null 2>&1; then
    perf stat -x, -e context-switches,cpu-clock -p "$GAME_PID" -o "$WORK/perf.$platform" -- sleep "$IDLE" >/dev/null 2>&1 || true
    cs=$(awk -F, '$3 == "context-switches" { print $1 }' "$WORK/perf.$platform")
    cpu=$(awk -F, '$3 == "cpu-clock" { print $1 }' "$WORK/perf.$platform")
    # perf counts only while a thread runs: "<not counted>" means the process never ran.
    [ "$cs" = "<not counted>" ] && cs="0 (never scheduled)"
    [ "$cpu" = "<not counted>" ] && cpu=0
    perf_note=", perf: $cs context switches, $cpu ms of processor"
  else
    sleep "$IDLE"
  fi
  read -r n v1 nv1 < <(switches "$GAME_PID")
  echo "  corvanda executable ($platform, from /proc): $((v1 - v0)) voluntary + $((nv1 - nv0)) involuntary switches," \
       "$n threads$perf_note"
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
done

echo
echo "== 4. The engine (Google Benchmark, one core)"
pin=(); command -v taskset >/dev/null && pin=(taskset -c 0)
"${pin[@]}" "$BIN/engine_bench" --benchmark_min_time=0.5 --benchmark_out="$WORK/engine.csv" \
  --benchmark_out_format=csv 2>/dev/null | sed -n '/^Benchmark/,$p;/^-----/d' | sed 's/^/  /'
for level in 1 2 3; do
  hps=$(awk -F, -v n="\"BM_WholeHandSeeded/level:$level\"" '$1 == n { printf "%.0f", $7 }' "$WORK/engine.csv")
  echo "  whole hands, level $level: $hps hands/s ($(verdict "-$hps" -200000), goal >= 200000)"
done
