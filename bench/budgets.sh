#!/usr/bin/env bash
# budgets.sh: Rubout's start-up, frame and memory figures next to a bare SDL2 + GLES 3
# program's, as ratios, headless at 540x960, measured in turn in the same minute.
#
#   bench/budgets.sh [BUILD_DIR]            # default build/ (a RelWithDebInfo build)
#   BASELINE=OTHER_BUILD bench/budgets.sh   # also a whole erasing frame against another build
#
# Each round runs the bare program (FLOOR, default ../shared/floor/run.sh beside the
# repository), then the game: exec -> first presented frame and exec -> level 1 playable
# (the log's "first frame presented" and first "strokes on" lines), a 30-level autoplay's
# peak RSS and its resident memory after level 30 minus after level 2, what a lap of the
# level sequence leaves resident (below), and the erasing frame benchmark. ROUNDS (default
# 5) rounds; every figure as median, min and max.
# Start-up and the autoplay are measured cold (a fresh DATA_DIR: every shader compiled)
# and warm (again on the first run's DATA_DIR/shader_cache, as every later start finds
# it; the rest of the folder is cleared, so the warm run plays the same levels).
# Each round also runs the drawing floor (bench/drawing_floor: the bare program plus one built shader
# and one drawn quad), whose peak shows what any drawing program pays on this stack beyond the bare one.
# Prints figures only: it never passes or fails.
#
# Resident memory at a stage's start swings by several MiB with the stage's art, and by
# about a MiB with the moment the content workers let go of a finished load, so level 30
# minus level 2 compares unlike stages and can hide (or fake) a MiB of growth. The lap
# figure compares like with like: a warm autoplay goes round the sequence twice, and each
# stage's resident memory on the second lap minus the first is taken, the median over
# the stages, so one stage caught mid-release does not move it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
floor="${FLOOR:-$root/../shared/floor/run.sh}"
rounds="${ROUNDS:-5}"
levels="${LEVELS:-30}"
stages="$(grep -c '"stages/' "$root/content/levels/sequence.json")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

game() { "$build/rubout" --headless --fixed-step --data-dir "$work/data" "$@"; }
# All of the data folder but the program binaries goes: progress, prompts already shown.
keep_shader_cache() { find "$work/data" -mindepth 1 -maxdepth 1 ! -name shader_cache -exec rm -rf {} +; }
frame_ms() {  # a whole headless erasing frame while a finger rubs, real time
  "$1/bench/rubout_bench" --benchmark_filter='^ErasingScreenFrame$' --benchmark_min_time=1 2>/dev/null |
    awk '$1 == "ErasingScreenFrame" {print $2}'
}

stats() { sort -g "$1" | awk '{v[NR] = $1} END {printf "%.1f (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR]}'; }
median() { sort -g "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {printf "%.2fx", a / b}'; }
above() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {printf "%.1f", a - b}'; }

for ((round = 1; round <= rounds; round++)); do
  RUNS=1 "$floor" > "$work/floor.txt"
  awk '/median wall/ {print $3}' "$work/floor.txt" >> "$work/floor_ms"
  awk '/median peak RSS/ {print $4}' "$work/floor.txt" >> "$work/floor_mib"
  /usr/bin/time -f '%M' -o "$work/drawing_kb" "$build/bench/rubout_drawing_floor" --headless
  awk '{printf "%.1f\n", $1 / 1024}' "$work/drawing_kb" >> "$work/drawing_mib"

  rm -rf "$work/data"
  for start in cold warm; do
    game --frames 240 > "$work/start.txt" 2>&1
    sed -n 's/.*first frame presented \([0-9.]*\) ms.*/\1/p' "$work/start.txt" | head -1 >> "$work/first_ms_$start"
    sed -n 's/.*strokes on \([0-9.]*\) ms.*/\1/p' "$work/start.txt" | head -1 >> "$work/playable_ms_$start"
    keep_shader_cache
  done

  rm -rf "$work/data"
  for start in cold warm; do
    /usr/bin/time -f '%M' -o "$work/peak_kb" "$build/rubout" --headless --fixed-step --data-dir "$work/data" \
      --autoplay --levels "$levels" > "$work/autoplay.txt" 2>&1
    awk '{printf "%.1f\n", $1 / 1024}' "$work/peak_kb" >> "$work/peak_mib_$start"
    sed -n 's/.*strokes on .*, \([0-9.]*\) MiB resident.*/\1/p' "$work/autoplay.txt" > "$work/resident"
    awk -v last="$levels" 'NR == 2 {two = $1} NR == last {print $1 - two}' "$work/resident" >> "$work/growth_mib_$start"
    keep_shader_cache
  done

  game --autoplay --levels "$((2 * stages))" > "$work/laps.txt" 2>&1
  keep_shader_cache
  # Paired by the stage on screen, so a lap that orders its stages differently still
  # compares like with like. The very first stage is left out: it starts under the
  # loading screen.
  awk '/ is on screen / {for (i = 1; i < NF; i++) if ($(i + 1) == "is") stage = $i}
       /strokes on .* MiB resident/ {
         mib = $0; sub(/ MiB resident.*/, "", mib); sub(/.*, /, "", mib)
         if (++starts == 1) next
         if (stage in first) print mib - first[stage]; else first[stage] = mib
       }' "$work/laps.txt" > "$work/lap_deltas"
  median "$work/lap_deltas" >> "$work/lap_mib"

  frame_ms "$build" >> "$work/frame_ms"
  [[ -n "${BASELINE:-}" ]] && frame_ms "$BASELINE" >> "$work/baseline_frame_ms"
  echo "round $round done" >&2
done

echo "median (min-max) of $rounds rounds, headless 540x960"
echo "bare program whole run:        $(stats "$work/floor_ms") ms, peak RSS $(stats "$work/floor_mib") MiB"
echo "drawing floor's peak RSS:      $(stats "$work/drawing_mib") MiB = bare + $(above "$work/drawing_mib" "$work/floor_mib") MiB"
for start in cold warm; do
  if [[ $start == cold ]]; then echo "cold start (a fresh data folder, every shader compiled):"
  else echo "warm start (the program binaries of the run before):"; fi
  echo "  exec -> first presented frame: $(stats "$work/first_ms_$start") ms = $(ratio "$work/first_ms_$start" "$work/floor_ms") the bare run (budget 1.3x)"
  echo "  exec -> level 1 playable:      $(stats "$work/playable_ms_$start") ms = $(ratio "$work/playable_ms_$start" "$work/floor_ms") the bare run (budget 2.5x)"
  echo "  peak RSS, $levels-level autoplay:  $(stats "$work/peak_mib_$start") MiB = bare + $(above "$work/peak_mib_$start" "$work/floor_mib") MiB (budget +25)"
  echo "  RSS after level $levels - level 2:  $(stats "$work/growth_mib_$start") MiB (budget 1)"
done
echo "RSS a warm lap of $stages stages leaves: $(stats "$work/lap_mib") MiB (each stage on lap 2 - lap 1, median)"
echo "erasing frame while rubbing:   $(stats "$work/frame_ms") ms"
if [[ -n "${BASELINE:-}" ]]; then
  echo "  baseline build's frame:      $(stats "$work/baseline_frame_ms") ms = $(ratio "$work/frame_ms" "$work/baseline_frame_ms") (budget 0.6x)"
fi
