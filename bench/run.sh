#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and prints every figure and ratio:
#   start-up and peak memory against the least Qt window of the same size showing the same faces
#   (at 100 %, 200 % and fitted to the screen), the answer to a move at those sizes, idle wake-ups
#   from the first frame (at 100 %, 200 % and after a resize), resident memory over hundreds of
#   hands, the engine on Google Benchmark, and the frames the table paints while its tiles move
#   (at 100 %, 200 % and maximised).
#   RUNS=N  start-up runs of each program (default 31)    ANSWERS=N  timed moves (default 150)
#   IDLE=S  seconds of idle from the first frame (default 40: past the 30 s a pooled thread waits)    HANDS=N  hands played (default 500)
#   JOBS=N  build jobs (default 6: the machine is shared)    PARTS="1 2"  only those parts
#   BEFORE=DIR  the bench folder of an earlier build (DIR/startup_corvanda, DIR/move_answer): its
#           start-ups join the alternation as "corvanda before", its answers alternate with these
#           (a start-up program that does not stamp its first frame is timed to its end)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-31}
ANSWERS=${ANSWERS:-150}
IDLE=${IDLE:-40}
HANDS=${HANDS:-500}
JOBS=${JOBS:-6}
PARTS=${PARTS:-1 2 3 4 5 6}
part() { [[ " $PARTS " == *" $1 "* ]]; }
BUILD=${BUILD:-build/bench}
BIN=$BUILD/bench

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target engine_bench startup_corvanda startup_bare move_answer idle_probe memory_probe motion_frames corvanda >/dev/null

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
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"

# The offscreen platform gets a screen of the private X server's size, so that the table fits
# there at 200 % as it does under X (Qt's offscreen screen is 800 x 600 otherwise).
cat >"$WORK/screen.json" <<'JSON'
{ "screens": [ { "name": "OffscreenScreen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
OFFSCREEN="offscreen:configfile=$WORK/screen.json"
# The sizes the game is measured at, as settings files it starts on: its design size, 200 %, the
# table fitted to the screen (a scale kept from a larger screen is brought down to this one's)
# and the window closed maximised.
SIZES=(100 200 fit)
: >"$WORK/size-100.ini"
printf '[Forms]\nEscala=200\n' >"$WORK/size-200.ini"
printf '[Forms]\nEscala=400\n' >"$WORK/size-fit.ini"
printf '[Forms]\nF1Max=1\n' >"$WORK/size-maximised.ini"
qpa() { [ "$1" = offscreen ] && echo "$OFFSCREEN" || echo "$1"; }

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

# One start-up: wall time in microseconds from exec to the first frame (the program stamps the
# system clock once its first paint has been flushed), then from exec to the process's end, then
# the program's own line. The game starts on a fresh copy of its size's settings (see startup_size).
startup_once() {  # platform, name, command...
  local platform=$1 name=$2; shift 2
  local t0 t1 line frame platform_value
  platform_value=$(qpa "$platform")
  t0=$(date +%s%N)
  line=$(QT_QPA_PLATFORM=$platform_value "$@" 2>/dev/null)
  t1=$(date +%s%N)
  frame=$(field frame_at_ns <<<"$line")
  echo "$(( (${frame:-$t1} - t0) / 1000 )) $(( (t1 - t0) / 1000 )) $line" >>"$WORK/$platform.$name"
}

# The floor at each size is the least window of the game's table size that shows the game's two
# faces (regular in the menus, bold on the table at the table's scale): "window with the faces".
# At 100 % the bare window and the window with text in the default face are timed as well.
if part 1; then
echo "== 1. Start-up to the first paint ($RUNS runs of each, alternating; medians)"
# The median over the rounds of the ratio of two programs' times to the first frame.
paired() {  # platform, name, name
  paste -d '|' "$WORK/$1.$2" "$WORK/$1.$3" | awk -F '|' '{ split($1, a, " "); split($2, b, " "); print a[1] / b[1] }' |
    median | xargs printf '%.2f'
}
startup_size() {  # platform, size
  local platform=$1 size=$2 names=(corvanda faces) line width height name f i
  [ -n "${BEFORE:-}" ] && names+=(before)
  [ "$size" = 100 ] && names+=(bare text)
  for name in "${names[@]}"; do rm -f "$WORK/$platform.$name"; done
  cp "$WORK/size-$size.ini" "$WORK/run.ini"
  line=$(QT_QPA_PLATFORM=$(qpa "$platform") "$BIN/startup_corvanda" --ini "$WORK/run.ini" 2>/dev/null)  # fills the page cache
  width=$(field width <<<"$line"); height=$(field height <<<"$line")
  # Each game's run has a fresh settings file of its own, all made here: a copy made just before a
  # start (a process of its own, writing a file) slows the start that follows by 1-2 ms, which the
  # floor would be spared.
  for i in $(seq "$RUNS"); do
    for name in corvanda before; do cp "$WORK/size-$size.ini" "$WORK/run-$name-$i.ini"; done
  done
  startup_once "$platform" warm "$BIN/startup_bare" --faces --size "${width}x$height"
  for i in $(seq "$RUNS"); do
    local order=("${names[@]}")
    [ $((i % 2)) = 0 ] && order=($(printf '%s\n' "${names[@]}" | tac))
    for name in "${order[@]}"; do
      case $name in
        corvanda) startup_once "$platform" corvanda "$BIN/startup_corvanda" --ini "$WORK/run-corvanda-$i.ini" ;;
        before) startup_once "$platform" before "$BEFORE/startup_corvanda" --ini "$WORK/run-before-$i.ini" ;;
        faces) startup_once "$platform" faces "$BIN/startup_bare" --faces --size "${width}x$height" ;;
        bare) startup_once "$platform" bare "$BIN/startup_bare" ;;
        text) startup_once "$platform" text "$BIN/startup_bare" --text ;;
      esac
    done
  done
  printf '  %-9s %-4s table %4dx%-4d %9s %9s %14s %13s\n' "$platform" "$size" "$width" "$height" "frame ms" "end ms" "in-process ms" "peak RSS KiB"
  declare -A wall ended peak
  for name in "${names[@]}"; do
    f=$WORK/$platform.$name
    wall[$name]=$(awk '{ print $1 / 1000 }' "$f" | median)
    ended[$name]=$(awk '{ print $2 / 1000 }' "$f" | median)
    peak[$name]=$(field hwm_kib <"$f" | median)
    local label=$name
    case $name in
      faces) label="window with the faces" ;; bare) label="bare window" ;; text) label="window with text" ;;
      before) label="corvanda before" ;;
    esac
    printf '    %-30s %9.1f %9.1f %14.1f %13.0f\n' "$label" "${wall[$name]}" "${ended[$name]}" "$(field first_paint_ms <"$f" | median)" "${peak[$name]}"
  done
  # The goal is judged on the ratios of the two programs' runs of each round, next to each other in
  # time: the machine's speed drifts by more than the goal's 5 % from one minute to the next.
  local rw; rw=$(paired "$platform" corvanda faces)
  echo "    ratio corvanda / window with the faces, exec to first frame: median of the rounds' ratios $rw" \
       "($(verdict "$rw" 1.05), goal <= 1.05), of the medians $(ratio "${wall[corvanda]}" "${wall[faces]}");" \
       "exec to the end $(ratio "${ended[corvanda]}" "${ended[faces]}"), peak memory $(ratio "${peak[corvanda]}" "${peak[faces]}")"
  [ -n "${BEFORE:-}" ] && echo "    ratio corvanda before / window with the faces: exec to first frame $(paired "$platform" before faces)" \
                               "(rounds), $(ratio "${wall[before]}" "${wall[faces]}") (medians)," \
                               "peak memory $(ratio "${peak[before]}" "${peak[faces]}")"
  if [ "$size" = 100 ]; then
    echo "    ratio corvanda / window with text: exec to first frame $(ratio "${wall[corvanda]}" "${wall[text]}"), peak memory $(ratio "${peak[corvanda]}" "${peak[text]}");" \
         "/ bare window: exec to first frame $(ratio "${wall[corvanda]}" "${wall[bare]}"), peak memory $(ratio "${peak[corvanda]}" "${peak[bare]}")"
  fi
  echo "    corvanda's milestones (median ms from main): app $(field app_ms <"$WORK/$platform.corvanda" | median)," \
       "window built $(field window_ms <"$WORK/$platform.corvanda" | median)," \
       "Start() returned $(field started_ms <"$WORK/$platform.corvanda" | median)," \
       "first paint begun $(field paint_begun_ms <"$WORK/$platform.corvanda" | median)"
}
for platform in "${PLATFORMS[@]}"; do
  [ "$platform" = xcb ] && echo "  (xcb: Xvfb 1280x1024, $WM_NOTE)"
  for size in "${SIZES[@]}"; do startup_size "$platform" "$size"; done
done
fi

echo
if part 2; then
echo "== 2. Answer to a move: drop to the computer's tile painted ($ANSWERS moves at each size, offscreen)"
# With BEFORE, both builds answer in turns of a fifth of the moves each, their figures over all turns.
TURNS=1; [ -n "${BEFORE:-}" ] && TURNS=5
answers() {  # bench folder, size, samples file
  QT_QPA_PLATFORM=$OFFSCREEN "$1/move_answer" --runs $(( (ANSWERS + TURNS - 1) / TURNS )) \
    --settings "$WORK/size-$2.ini" --samples "$3" >/dev/null 2>&1 || true
}
pct() {  # fraction: the value at that rank of the sorted numbers on stdin, as move_answer ranks
  sort -g | awk -v q="$1" '{ v[NR] = $1 } END { k = int(q * (NR - 1) + 0.5) + 1; print v[k] }'
}
answer_line() {  # label, samples file (lines "sample BEGUN PAINTED MOVING", "table WxH")
  local painted begun p50 p95 worst n
  painted=$(awk '$1 == "sample" { print $3 }' "$2"); begun=$(awk '$1 == "sample" { print $2 }' "$2")
  p50=$(pct 0.5 <<<"$painted"); p95=$(pct 0.95 <<<"$painted"); worst=$(pct 1 <<<"$painted")
  n=$(grep -c '^sample' "$2")
  echo "  $1 (table $(awk '$1 == "table" { t = $2 } END { print t }' "$2")): median $p50 ms, 95th percentile $p95 ms," \
       "worst $worst ms (paint begun: median $(pct 0.5 <<<"$begun") ms; $n moves; the computer's tile on its way" \
       "in the first frame of $(awk '$1 == "sample" && $4 == 1' "$2" | wc -l) of them)"
  echo "    beyond Timer1's 25 ms: median $(awk -v a="$p50" 'BEGIN { printf "%.2f", a - 25 }') ms, 95th percentile" \
       "$(awk -v a="$p95" 'BEGIN { printf "%.2f", a - 25 }') ms ($(verdict "$p95" 30) at the 95th percentile, goal <= 25 + 5 ms)"
}
for size in 100 200 maximised; do
  : >"$WORK/answers.$size"; : >"$WORK/answers-before.$size"
  for turn in $(seq "$TURNS"); do
    answers "$BIN" "$size" "$WORK/answers.$size.$turn"
    cat "$WORK/answers.$size.$turn" >>"$WORK/answers.$size"
    if [ -n "${BEFORE:-}" ]; then
      answers "$BEFORE" "$size" "$WORK/answers-before.$size.$turn"
      cat "$WORK/answers-before.$size.$turn" >>"$WORK/answers-before.$size"
    fi
  done
  answer_line "$size" "$WORK/answers.$size"
  [ -n "${BEFORE:-}" ] && answer_line "$size, before" "$WORK/answers-before.$size"
done
fi

echo
# Resident memory over HANDS hands of matches, every window shown and answered.
memory() {  # platform
  QT_QPA_PLATFORM=$(qpa "$1") "$BIN/memory_probe" --hands "$HANDS" 2>/dev/null >"$WORK/memory.$1" || true
}
if part 3; then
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
# The real executable, its settings in a fresh XDG_CONFIG_HOME (a copy of a size's settings),
# watched from outside from the moment its window is mapped (under X) or a second after exec
# (offscreen) for IDLE seconds.
real_idle() {  # platform, size
  local platform=$1 size=$2 pid
  mkdir -p "$WORK/config-$platform-$size/Corvanda"
  cp "$WORK/size-$size.ini" "$WORK/config-$platform-$size/Corvanda/Corvanda.conf"
  XDG_CONFIG_HOME=$WORK/config-$platform-$size QT_QPA_PLATFORM=$(qpa "$platform") "$BUILD/src/app/corvanda" >/dev/null 2>&1 &
  pid=$!
  if [ "$platform" = xcb ] && command -v xdotool >/dev/null; then
    timeout 10 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
    sleep 0.2
  else
    sleep 1
  fi
  perf_idle "$pid" "$WORK/perf.$platform.$size"
  echo "  corvanda executable ($platform, $size %): $(perf_note "$WORK/perf.$platform.$size"), $(ls /proc/"$pid"/task | wc -l) threads" \
       >"$WORK/real.$platform.$size"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# The probe at a size, or at 100 % and then resized to 200 % as a border dragged leaves it.
probe_idle() {  # platform, case: 100, 200 or resized
  local line args=(--settings "$WORK/size-$2.ini") label="$2 %"
  [ "$2" = resized ] && args=(--resize 200) && label="100 %, resized to 200 %"
  [ "$2" = moved ] && args=(--move) && label="100 %, after a move and its tiles' movements"
  line=$(QT_QPA_PLATFORM=$(qpa "$1") "$BIN/idle_probe" --seconds "$IDLE" "${args[@]}" 2>/dev/null | head -1)
  echo "  in the game ($1, $label): $(field paint_events <<<"$line") paints, $(field update_requests <<<"$line") update requests," \
       "$(field timer_events <<<"$line") timer events, $(field all_events <<<"$line") events in all," \
       "$(field voluntary_switches <<<"$line") voluntary + $(field involuntary_switches <<<"$line") involuntary switches," \
       "$(field threads <<<"$line") threads (the probe's own end timer: 1 timer event, 1 wake-up)" >"$WORK/probe.$1.$2"
}
IDLE_CASES=(100 200 resized moved)
REAL_SIZES=(100 200)
# Two windows on one X server would hand the focus to and fro, so each idle game under X has the
# server to itself; the offscreen ones and the offscreen memory run alongside.
part 4 && { memory offscreen & GAME_PIDS+=($!); }
for c in "${IDLE_CASES[@]}"; do probe_idle offscreen "$c" & GAME_PIDS+=($!); done
for size in "${REAL_SIZES[@]}"; do real_idle offscreen "$size" & GAME_PIDS+=($!); done
if [[ " ${PLATFORMS[*]} " == *" xcb "* ]]; then
  for c in "${IDLE_CASES[@]}"; do probe_idle xcb "$c"; done
  for size in "${REAL_SIZES[@]}"; do real_idle xcb "$size"; done
fi
wait "${GAME_PIDS[@]}" 2>/dev/null || true
GAME_PIDS=()
for platform in "${PLATFORMS[@]}"; do
  for c in "${IDLE_CASES[@]}"; do cat "$WORK/probe.$platform.$c"; done
  for size in "${REAL_SIZES[@]}"; do cat "$WORK/real.$platform.$size"; done
done

fi

echo
if part 4; then
echo "== 4. Memory over $HANDS hands of matches (every window shown and answered)"
part 3 || memory offscreen
[[ " ${PLATFORMS[*]} " == *" xcb "* ]] && memory xcb
for platform in "${PLATFORMS[@]}"; do
  line=$(grep '^memory_probe' "$WORK/memory.$platform" || true)
  growth=$(field start_growth_kib <<<"$line")
  echo "  $platform: VmRSS at the start $(field start_rss_kib <<<"$line") KiB, after the first hand $(field first_rss_kib <<<"$line") KiB," \
       "after hand $HANDS $(field last_rss_kib <<<"$line") KiB: +$growth KiB over the start, +$(field growth_kib <<<"$line") KiB over the first hand," \
       "highest +$(field peak_growth_kib <<<"$line") KiB ($(verdict "$(field peak_growth_kib <<<"$line")" 3072) at the highest, goal <= start + 3 MB);" \
       "RssAnon $(field start_anon_kib <<<"$line") -> $(field first_anon_kib <<<"$line") -> $(field last_anon_kib <<<"$line") KiB"
  echo "   windows answered:${line#*windows:}"
  grep '^  after hand' "$WORK/memory.$platform" | awk '{ printf "%s%s %s", (NR > 1 ? ", " : "    hand/RSS KiB: "), $3, $5 } END { print "" }'
done

fi

echo
if part 5; then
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

fi

echo
if part 6; then
echo "== 6. The table's movements: frames painted while tiles move (the person's tile and the computer's answer)"
for platform in "${PLATFORMS[@]}"; do
  for args in "--scale 100" "--scale 200" "--maximised"; do
    # shellcheck disable=SC2086  # two words on purpose
    line=$(QT_QPA_PLATFORM=$(qpa "$platform") "$BIN/motion_frames" --runs 20 $args 2>/dev/null | head -1)
    echo "  $platform, ${args#--}: median $(field fps_median <<<"$line") frames a second, lowest $(field fps_min <<<"$line")" \
         "($(verdict "-$(field fps_min <<<"$line")" -50), goal >= 50), longest gap between frames $(field longest_gap_max_ms <<<"$line") ms"
  done
done
fi
