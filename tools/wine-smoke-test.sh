#!/usr/bin/env bash
# Starts the Windows program under Wine on a virtual X display with a window
# manager, as a user would, and checks what it shows:
# - the main window "Velmora Ravelock", 600 pixels wide, its controls' area
#   325 high below its menu bar;
# - Help > About opens the About window, 234 x 398;
# - Help > License Agreement opens the licence window, 600 x 576, whose text
#   (copied from it with Ctrl+A, Ctrl+C) begins with its heading and holds
#   its seven emoji; its OK button closes it;
# - File > Exit ends the program with status 0;
# - no caption of the main, About and licence windows is clipped, measured
#   in the prefix's user-interface font (build-windows/check_captions.exe).
# Prints the time from launch until the main window is on screen, for the
# first and the second start in a ready Wine prefix.
#
# Usage: wine-smoke-test.sh [FOLDER]   (default build-windows/Velmora Ravelock)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$root/build-windows/Velmora Ravelock}
program=$folder/Velmora\ Ravelock.exe
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
work=$(mktemp -d)
pids=()
cleanup() {
  # Wine's processes first, while their display is still there.
  timeout 30 wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

passes=0
failures=0
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}
pass() {
  echo "ok    $*"
  passes=$((passes + 1))
}
check() { # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then pass "$1: $2"; else fail "$1: $2, expected $3"; fi
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A step before the checks that fails says so, rather than ending the test
# without a word.
timeout 30 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done' ||
  { echo "FAIL  openbox did not start on display $DISPLAY within 30 s"; cat "$work/openbox.log"; exit 1; }

now() { date +%s%3N; }
seconds_since() { # milliseconds since the given now, in seconds
  local elapsed=$(($(now) - $1))
  printf "%d.%02d" $((elapsed / 1000)) $((elapsed % 1000 / 10))
}

# The prefix is made first, so that start-up is timed alone.
started=$(now)
bash "$root/tools/wine-run.sh" cmd /c exit 0 ||
  { echo "FAIL  Wine did not run cmd /c exit 0: status $?"; exit 1; }
[[ -f $WINEPREFIX/.ravelock-ready ]] && echo "Wine prefix ready in $(seconds_since "$started") s"

# WIDTH HEIGHT of an X window.
size_of() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'; }
# Waits up to SECONDS (default 30) for a visible top-level window with
# exactly this title; prints its id.
wait_for_window() {
  local window
  for _ in $(seq $((${2:-30} * 20))); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && echo "$window" && return 0
    sleep 0.05
  done
  return 1
}
# Waits up to 5 seconds for the window to be gone or hidden.
wait_until_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# Starts the program, waits for its main window; sets main_window, program_pid.
start_program() {
  local started
  started=$(now)
  (cd "$folder" && WINE_TIMEOUT=120 exec bash "$root/tools/wine-run.sh" "$program") &
  program_pid=$!
  main_window=$(wait_for_window "Velmora Ravelock") || true
  if [[ -z $main_window ]]; then
    fail "no window titled \"Velmora Ravelock\" appeared within 30 s"
    return 1
  fi
  echo "Main window on screen $(seconds_since "$started") s after launch ($1)"
}

# Sends keys to the active window once the given window is active.
keys_to() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  shift
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

exit_program() {
  # As for Help > About: a lost key is pressed again.
  for _ in 1 2 3; do
    keys_to "$main_window" alt+f x
    for _ in $(seq 100); do
      kill -0 "$program_pid" 2>/dev/null || break 2
      sleep 0.05
    done
    xdotool key Escape
  done
  local status=0
  wait "$program_pid" || status=$?
  check "exit status after File > Exit" "$status" 0
}

if bash "$root/tools/wine-run.sh" "$root/build-windows/check_captions.exe"; then
  pass "no caption clipped"
else
  fail "captions clipped, or check_captions.exe did not run"
fi

if start_program "first start"; then
  read -r width height < <(size_of "$main_window")
  check "main window width" "$width" 600
  menu_bar=$((height - 325))
  # The menu bar takes one line of text above the 325 pixels of controls.
  if ((menu_bar >= 16 && menu_bar <= 40)); then
    pass "controls' area: 600 x 325 below a menu bar $menu_bar high"
  else
    fail "main window height $height: no 325-pixel area below a menu bar"
  fi

  # A key pressed before the window takes input is lost: try again.
  about=
  for _ in 1 2 3; do
    keys_to "$main_window" alt+h Return
    about=$(wait_for_window "About" 5) && break
    xdotool key Escape
  done
  if [[ -n $about ]]; then
    check "About window size" "$(size_of "$about")" "234 398"
  else
    fail "Help > About opened no window titled \"About\""
  fi

  licence=
  for _ in 1 2 3; do
    keys_to "$main_window" alt+h Down Return
    licence=$(wait_for_window "License Agreement" 5) && break
    xdotool key Escape
  done
  if [[ -n $licence ]]; then
    check "licence window size" "$(size_of "$licence")" "600 576"
    # Its text through Wine's clipboard, after a click into the text area;
    # as for the menus, a lost click or key is tried again.
    for _ in 1 2 3; do
      xdotool mousemove --window "$licence" 300 500 click 1
      keys_to "$licence" ctrl+a ctrl+c
      timeout 10 xclip -selection clipboard -o 2>/dev/null | tr -d '\r' >"$work/licence.txt" || true
      [[ -s $work/licence.txt ]] && break
    done
    # As UTF-8 bytes, whatever the locale: U+1F4C4 on the first line; the
    # text's seven emoji U+1F4C4, U+1F4A1, U+2696 U+FE0F, U+26A0 U+FE0F,
    # U+1F4AC, U+1F310 and U+2709 U+FE0F.
    check "licence text's first line" "$(head -n 1 "$work/licence.txt")" \
      $'\xf0\x9f\x93\x84 Donationware License Agreement'
    missing=
    for emoji in $'\xf0\x9f\x93\x84' $'\xf0\x9f\x92\xa1' $'\xe2\x9a\x96\xef\xb8\x8f' \
      $'\xe2\x9a\xa0\xef\xb8\x8f' $'\xf0\x9f\x92\xac' $'\xf0\x9f\x8c\x90' \
      $'\xe2\x9c\x89\xef\xb8\x8f'; do
      grep -qF "$emoji" "$work/licence.txt" || missing+=" $emoji"
    done
    check "emoji missing from the licence text" "${missing:-none}" none
    # OK: 84 x 24 at (505, 543) of the window's 600 x 576.
    xdotool mousemove --window "$licence" 547 555 click 1
    if wait_until_gone "License Agreement"; then
      pass "OK closed the licence window"
    else
      fail "the licence window is still shown after OK"
    fi
  else
    fail "Help > License Agreement opened no window titled \"License Agreement\""
  fi
  exit_program
fi

if start_program "second start"; then
  exit_program
fi

echo "Smoke: $passes passed, $failures failed"
exit $((failures > 0))
