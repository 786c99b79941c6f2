#!/usr/bin/env bash
# frame_timing_test.sh: the built morva on a private X server, its frames logged as they
# reach the server by morva-frame-watch — the spin button's press, 30 captured dice turning
# one a pause, the computer's wait and its blinking cell — at the normal pace, with 速い
# and with a wait of two seconds. Each picture must come in its order and no sooner after
# the first frame of its course than the pauses that lead to it: 50 ms a die (12 with
# 速い), the spin button 50 ms, blink steps of 300 ms (75), a wait step a second. Any
# picture may come later on a busy machine; only 速い's median steps are held below the
# normal pace, so that the option shows at all.
# Usage: frame_timing_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY FRAME_WATCH
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
frame_watch=$3
source "$here/x_test_helpers.sh" "$1" "$2" timing
source "$here/capture_helpers.sh"

start_private_x 1280x1024x24
# How late a timer or the X server may be at the start of a pause, in milliseconds.
slack=10

# One run logged into $work/NAME.log: the left spin button pressed, then the capture, then
# the computer's wait of WAIT seconds and its die; any further arguments are options lines.
play_logged() {
  local name=$1 wait_time=$2
  shift 2
  write_capture_game "$wait_time" "$@"
  start_morva_and_find_grid "$program"
  start_frame_watch "$work/$name.log"
  # shellcheck disable=SC2046
  xdotool mousemove $(spin_button_middle) click 1
  wait_for 30 logged area net || fail "$name: the spin button turned no face"
  # shellcheck disable=SC2046
  xdotool mousemove $(cell_middle "$capture_cell_x" "$capture_cell_y") click 1
  wait_for 60 computer_placed || fail "$name: the computer placed no die; log: $(cat "$watch_log")"
  import -window root "$shots/timing_$name.png"
  quit_by_alt_x
  stop_frame_watch
}

# Checks a run's log with the pace of a die and a blink step and the wait; sets medians.
check_log() {
  local name=$1 step=$2 blink=$3 wait_time=$4 output
  if ! output=$(awk -v step="$step" -v blink="$blink" -v wait="$wait_time" -v slack="$slack" \
    -v spin=50 -v placed="$capture_cell_x $capture_cell_y" -v order="$(capture_order)" \
    -f "$here/frame_timing.awk" "$work/$name.log"); then
    cp "$work/$name.log" "$shots/timing_$name.log"
    local problems
    problems=$(grep -v '^figures\|^medians' <<<"$output")
    fail "$name: $(head -n 5 <<<"$problems" | tr '\n' ';') $(wc -l <<<"$problems") in all;" \
      "log in $shots/timing_$name.log"
  fi
  echo "$name: $(grep '^figures' <<<"$output")"
  read -r _ step_median blink_median < <(grep '^medians' <<<"$output")
}

play_logged normal 0
check_log normal 50 300 0
play_logged fast 0 FastAnimation=true
check_log fast 12 75 0
((step_median < 50 - slack)) || fail "with 速い the median captured die came $step_median ms apart"
((blink_median < 300 - slack)) || fail "with 速い the median blink step took $blink_median ms"
play_logged wait 2
check_log wait 50 300 2
echo "PASS: the spin press, the captures, the wait and the blink in order and at their pace"
