#!/usr/bin/env bash
# Measures what the user waits for, through the program's own main window:
# the driver bench_runner (tools/bench_runner.cpp) starts the program as its
# start-up does, clicks "Update Repository" on a repository whose remote is a
# local bare repository, and notes when the result box is first painted.
#
#   (a) the program's CPU time while a hook sleeps 5 s     goal: < 1 % of it
#   (b) an update's wall time, click to result box, against goal: within 5 %
#       the same lines run directly by /bin/sh (medians of alternating rounds)
#   (c) a hook that prints 50 MB in lines, (d) one that    goal: the box within
#       prints it as one line, (e) one that prints 500 MB  1 s; peak memory
#       in lines: time from Git's end to the box, and the   < 100 MB, whatever
#       program's peak memory                               the output's size
#   (f) a hook that prints 1 MB of the byte 0x80, which is goal: the box within
#       no UTF-8: time from Git's end to the box           1 s
#   (g) start-up under Xvfb: time until the main window    goal: at most 1.2 x
#       is on screen and the memory it then holds, against  the time and
#       a minimal Qt 6 Widgets window built by the same     1.15 x the memory
#       CMake (tools/minimal_window.cpp), run alternately;  of the minimal
#       medians                                              window
#
# usage: tools/benchmark.sh [BUILD_DIR]    (default: build)
# Needs: GNU time (/usr/bin/time, Debian package "time"), git, Xvfb (Debian
# package "xvfb"), and the targets bench_runner, minimal_window and
# startup_probe built in BUILD_DIR. BENCH_ROUNDS sets the rounds of (b),
# STARTUP_ROUNDS those of (g). Exits 1 when a figure misses its goal.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runner=$build/tools/bench_runner
rounds=${BENCH_ROUNDS:-7}
startup_rounds=${STARTUP_ROUNDS:-21}
program=$build/Velmora\ Ravelock.exe
for target in "$runner" "$build/tools/minimal_window" "$build/tools/startup_probe" "$program"; do
  [ -x "$target" ] || { echo "$target is missing: build it in $build" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen LC_ALL=C
work=$(mktemp -d)
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$work"' EXIT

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

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

milliseconds() { awk -v s="$1" 'BEGIN { printf "%.1f ms", 1000 * s }'; }

verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v < goal) ? "PASS" : "MISS" }'; }

# One repository with a published first commit; every update commits a
# change of its own.
git init -q --bare -b main "$work/remote.git"
repository=$work/project
git init -q -b main "$repository"
echo "benchmark" >"$repository/notes.txt"
git -C "$repository" add .
git -C "$repository" commit -q -m "first commit"
git -C "$repository" remote add origin "$work/remote.git"
git -C "$repository" push -q -u origin main
hook=$repository/.git/hooks/pre-commit
set_hook() { printf '#!/bin/sh\n%s\n' "$1" >"$hook" && chmod +x "$hook"; }
change() { echo "$1" >>"$repository/notes.txt"; }

# Clicks "Update Repository" under GNU time; sets run_output (what the
# driver printed), run_cpu (user + system seconds, Git's included) and
# run_rss (peak KiB). Fails unless the box reports a completed update.
update() {
  local usage=$work/usage user system
  change "$1"
  run_output=$(/usr/bin/time -f '%U %S %M' -o "$usage" "$runner" update "$repository" "$1")
  read -r user system run_rss <"$usage"
  run_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  [[ $run_output == *"box_opening Git update completed:"* ]] || {
    echo "the update '$1' did not complete:" >&2
    echo "$run_output" >&2
    exit 1
  }
}

# (a) CPU while a hook sleeps, against the same update without the sleep.
set_hook 'true'
update "baseline"
baseline_cpu=$run_cpu
set_hook 'sleep 5'
update "sleeping hook"
waiting_cpu=$(awk -v c="$run_cpu" -v b="$baseline_cpu" 'BEGIN { d = c - b; print (d < 0) ? 0 : d }')
cpu_percent=$(awk -v d="$waiting_cpu" 'BEGIN { printf "%.2f", 100 * d / 5 }')

# (b) Click to box, against the same update line straight through /bin/sh.
set_hook 'true'
program_update() {
  update "program round $1"
  field click_to_box_seconds "$run_output" >>"$work/program_times"
}
# The same lines as the program runs, one after the other.
shell_update() {
  change "shell round $1"
  local lines start line
  mapfile -t lines < <("$runner" update-lines "$repository" "shell round $1")
  start=$EPOCHREALTIME
  for line in "${lines[@]}"; do
    sh -c "$line" >/dev/null 2>&1 || { echo "the direct update failed: $line" >&2; exit 1; }
  done
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { print e - s }' >>"$work/shell_times"
}
: >"$work/program_times"
: >"$work/shell_times"
for round in $(seq "$rounds"); do
  # Alternating which goes first evens out a warm cache.
  if ((round % 2)); then order=(program_update shell_update); else order=(shell_update program_update); fi
  for step in "${order[@]}"; do "$step" "$round"; done
done
program_median=$(median <"$work/program_times")
shell_median=$(median <"$work/shell_times")
update_percent=$(awk -v p="$program_median" -v s="$shell_median" \
  'BEGIN { printf "%+.1f", 100 * (p - s) / s }')

# (c) to (f) Output of any size and any bytes. A git of the benchmark's own,
# first on the search path, notes when each real git ends: the last one is
# Git's end.
fifty_mb=52428800
memory_limit=$((100 * 1024))
mkdir "$work/bin"
printf '#!/bin/sh\n%s "$@"\nstatus=$?\ndate +%%s.%%N >"%s"\nexit $status\n' \
  "$(command -v git)" "$work/git_end" >"$work/bin/git"
chmod +x "$work/bin/git"
huge_output() {
  set_hook "$1"
  PATH=$work/bin:$PATH update "$2"
  huge_delay=$(awk -v b="$(field box_shown_epoch "$run_output")" -v g="$(cat "$work/git_end")" \
    'BEGIN { print b - g }')
  huge_rss=$run_rss
}
huge_output "yes 'lint: looked at one more line of the project' | head -c $fifty_mb" "lines"
lines_delay=$huge_delay lines_rss=$huge_rss
huge_output "head -c $fifty_mb /dev/zero | tr '\\0' x" "one line"
line_delay=$huge_delay line_rss=$huge_rss
huge_output "yes 'lint: looked at one more line of the project' | head -c $((10 * fifty_mb))" \
  "500 MB in lines"
many_delay=$huge_delay many_rss=$huge_rss
huge_output "head -c 1000000 /dev/zero | tr '\\0' '\\200'" "byte 0x80"
invalid_delay=$huge_delay

# (g) Start-up on an X display of its own, without a window manager, so
# that only the measured program draws.
# Xvfb picks a free display and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
display=:$(cat "$work/display")
startup() {
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/tools/startup_probe" "$1" >"$work/probe"
  field on_screen_ms "$(cat "$work/probe")" >>"$work/$2_times"
  field peak_rss_kib "$(cat "$work/probe")" >>"$work/$2_memory"
}
: >"$work/program_times" && : >"$work/program_memory"
: >"$work/minimal_times" && : >"$work/minimal_memory"
for round in $(seq "$startup_rounds"); do
  if ((round % 2)); then
    startup "$program" program && startup "$build/tools/minimal_window" minimal
  else
    startup "$build/tools/minimal_window" minimal && startup "$program" program
  fi
done
program_start=$(median <"$work/program_times")
minimal_start=$(median <"$work/minimal_times")
program_memory=$(median <"$work/program_memory")
minimal_memory=$(median <"$work/minimal_memory")
start_ratio=$(awk -v p="$program_start" -v m="$minimal_start" 'BEGIN { printf "%.2f", p / m }')
memory_ratio=$(awk -v p="$program_memory" -v m="$minimal_memory" 'BEGIN { printf "%.3f", p / m }')

results=(
  "$(verdict "$cpu_percent" 1)"
  "$(verdict "$update_percent" 5)"
  "$(verdict "$lines_delay" 1)" "$(verdict "$lines_rss" "$memory_limit")"
  "$(verdict "$line_delay" 1)" "$(verdict "$line_rss" "$memory_limit")"
  "$(verdict "$many_delay" 1)" "$(verdict "$many_rss" "$memory_limit")"
  "$(verdict "$invalid_delay" 1)"
  "$(verdict "$start_ratio" 1.2001)" "$(verdict "$memory_ratio" 1.1501)"
)
row() { printf '%-44s %-38s %-16s %s\n' "$@"; }
row "figure" "measured" "goal" "result"
row "(a) CPU while a hook sleeps 5 s" \
  "$(milliseconds "$waiting_cpu") = ${cpu_percent} % of wall time" "< 1 %" "${results[0]}"
row "(b) update, click to box, median of $rounds" \
  "$(milliseconds "$program_median") vs sh $(milliseconds "$shell_median") (${update_percent} %)" \
  "within 5 %" "${results[1]}"
row "(c) 50 MB in lines: Git's end to box" "$(milliseconds "$lines_delay")" "< 1 s" "${results[2]}"
row "    peak memory" "$((lines_rss / 1024)) MiB" "< $((memory_limit / 1024)) MiB" "${results[3]}"
row "(d) 50 MB on one line: Git's end to box" "$(milliseconds "$line_delay")" "< 1 s" "${results[4]}"
row "    peak memory" "$((line_rss / 1024)) MiB" "< $((memory_limit / 1024)) MiB" "${results[5]}"
row "(e) 500 MB in lines: Git's end to box" "$(milliseconds "$many_delay")" "< 1 s" "${results[6]}"
row "    peak memory" "$((many_rss / 1024)) MiB" "< $((memory_limit / 1024)) MiB" "${results[7]}"
row "(f) 1 MB of byte 0x80: Git's end to box" "$(milliseconds "$invalid_delay")" "< 1 s" "${results[8]}"
row "(g) start-up, window on screen, median of $startup_rounds" \
  "$(awk -v p="$program_start" -v m="$minimal_start" 'BEGIN { printf "%.1f ms vs minimal %.1f ms", p, m }') (${start_ratio} x)" \
  "<= 1.2 x" "${results[9]}"
row "    memory then" "$((program_memory / 1024)) MiB vs $((minimal_memory / 1024)) MiB (${memory_ratio} x)" \
  "<= 1.15 x" "${results[10]}"
echo "(GNU time counts CPU in 10 ms steps)"

[[ " ${results[*]} " != *" MISS "* ]]
