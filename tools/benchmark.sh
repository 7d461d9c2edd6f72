#!/usr/bin/env bash
# Measures what running a Git command line costs the program, with the
# driver bench_runner (tools/bench_runner.cpp), which runs a line exactly as
# the main window does: a real Shell and the window's own wait.
#
#   (a) the program's CPU time while a 5-second line runs  goal: < 1 % of it
#   (b) an update's wall time against the same line run   goal: within 5 %
#       directly by /bin/sh on the same repository (medians of alternating
#       rounds)
#   (c) the program's extra peak memory while a line       goal: < 3 times
#       prints 50 MB                                             the output
#
# usage: tools/benchmark.sh [BUILD_DIR]    (default: build)
# Needs: GNU time (/usr/bin/time, Debian package "time"), git, and the
# bench_runner target built in BUILD_DIR. BENCH_ROUNDS sets the rounds of (b).
# Exits 1 when a figure misses its goal.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runner=$build/tools/bench_runner
rounds=${BENCH_ROUNDS:-7}
[ -x "$runner" ] || { echo "$runner is missing: build the bench_runner target" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A Git of its own: no user or system settings, a fixed identity.
export HOME=$work/home GIT_CONFIG_NOSYSTEM=1
export GIT_AUTHOR_NAME=Benchmark GIT_AUTHOR_EMAIL=benchmark@example.invalid
export GIT_COMMITTER_NAME=Benchmark GIT_COMMITTER_EMAIL=benchmark@example.invalid
mkdir -p "$HOME"
unset XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The value of one "name value" line that the driver printed.
field() { awk -v name="$1" '$1 == name { print $2 }' <<<"$2"; }

# Runs the driver on a line under GNU time; sets run_output (what the driver
# printed), run_cpu (user + system seconds) and run_rss (peak KiB).
measure() {
  local line=$1 usage=$work/usage
  run_output=$(/usr/bin/time -f '%U %S %M' -o "$usage" "$runner" run "$line")
  local user system
  read -r user system run_rss <"$usage"
  run_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

milliseconds() { awk -v s="$1" 'BEGIN { printf "%.1f ms", 1000 * s }'; }

verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v < goal) ? "PASS" : "MISS" }'; }

# The start-up of the run time and its shutdown, which every run has too.
measure 'true'
baseline_cpu=$run_cpu
baseline_rss=$run_rss

# (a) CPU time while a 5-second line runs.
measure 'sleep 5'
sleep_seconds=$(field elapsed_seconds "$run_output")
waiting_cpu=$(awk -v c="$run_cpu" -v b="$baseline_cpu" 'BEGIN { d = c - b; print (d < 0) ? 0 : d }')
cpu_percent=$(awk -v d="$waiting_cpu" -v w="$sleep_seconds" 'BEGIN { printf "%.2f", 100 * d / w }')

# (b) An update, through the program and straight through /bin/sh, on one
# repository whose remote is a local bare repository.
git init -q --bare -b main "$work/remote.git"
repository=$work/project
git init -q -b main "$repository"
echo "benchmark" >"$repository/notes.txt"
git -C "$repository" add .
git -C "$repository" commit -q -m "first commit"
git -C "$repository" remote add origin "$work/remote.git"
git -C "$repository" push -q -u origin main
update_line=$("$runner" update-line "$repository" "Benchmark round")

program_update() {
  local output
  output=$("$runner" run "$update_line")
  [ "$(field exit_code "$output")" = 0 ] || { echo "the program's update failed" >&2; exit 1; }
  field elapsed_seconds "$output" >>"$work/program_times"
}
shell_update() {
  local start=$EPOCHREALTIME
  sh -c "$update_line" >/dev/null 2>&1 || { echo "the direct update failed" >&2; exit 1; }
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { print e - s }' >>"$work/shell_times"
}
: >"$work/program_times"
: >"$work/shell_times"
for round in $(seq "$rounds"); do
  # Alternating which goes first evens out a warm cache; each run commits a
  # change of its own.
  if ((round % 2)); then order=(program_update shell_update); else order=(shell_update program_update); fi
  for update in "${order[@]}"; do
    echo "$update $round" >>"$repository/notes.txt"
    "$update"
  done
done
program_median=$(median <"$work/program_times")
shell_median=$(median <"$work/shell_times")
update_percent=$(awk -v p="$program_median" -v s="$shell_median" \
  'BEGIN { printf "%+.1f", 100 * (p - s) / s }')

# (c) Peak memory while a line prints 50 MB.
output_bytes=52428800
measure "head -c $output_bytes /dev/zero | tr '\\0' x"
[ "$(field output_bytes "$run_output")" = "$output_bytes" ] || {
  echo "the 50 MB line gave $(field output_bytes "$run_output") bytes" >&2
  exit 1
}
extra_kib=$((run_rss - baseline_rss))
memory_ratio=$(awk -v e="$extra_kib" -v o="$output_bytes" 'BEGIN { printf "%.2f", e * 1024 / o }')

results=(
  "$(verdict "$cpu_percent" 1)"
  "$(verdict "$update_percent" 5)"
  "$(verdict "$memory_ratio" 3)"
)
printf '%-40s %-36s %-14s %s\n' "figure" "measured" "goal" "result"
printf '%-40s %-36s %-14s %s\n' \
  "(a) CPU while a ${sleep_seconds%.*} s line runs" \
  "$(milliseconds "$waiting_cpu") = ${cpu_percent} % of wall time" "< 1 %" "${results[0]}" \
  "(b) update wall time, median of $rounds" \
  "$(milliseconds "$program_median") vs sh $(milliseconds "$shell_median") (${update_percent} %)" \
  "within 5 %" "${results[1]}" \
  "(c) extra peak memory, 50 MB output" \
  "$((extra_kib / 1024)) MiB (${memory_ratio} x output)" "< 3 x output" "${results[2]}"
printf '(start-up alone: %s s CPU, %s MiB peak; GNU time counts CPU in 10 ms steps)\n' \
  "$baseline_cpu" "$((baseline_rss / 1024))"

[[ " ${results[*]} " != *" MISS "* ]]
