#!/usr/bin/env bash
# live_capture_test.sh: the built morva on a private X server while 30 captured dice turn
# on a 20 x 20 board, a second and a half, and the window answering meanwhile: a part of
# the board covered by another window and uncovered is repainted before the last die
# turns, a click on ｵﾌﾟｼｮﾝ opens its drop-down before then, Alt+X ends the program before
# then, and a click on the board made meanwhile is neither played nor refused on a later
# board. The input goes through the frame watch, so that the X server's times order it
# among the frames; every check is an order, none a time.
# Usage: live_capture_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY FRAME_WATCH
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
frame_watch=$3
source "$here/x_test_helpers.sh" "$1" "$2" live
source "$here/capture_helpers.sh"

start_private_x 1280x1024x24

# Fails unless the line of the log beginning with the words after the first argument came
# before the last captured die; the first argument says what it is.
came_before_last_die() {
  local what=$1 at last
  shift
  at=$(logged_time "$@")
  last=$(logged_time cell "${last_die[@]}" white)
  [[ -n $at ]] || fail "$what: not in the log"
  [[ -z $last ]] || ((at < last)) || fail "$what $((at - last)) ms after the last captured die"
}

# A click on a cell beside the cross, free on every later board, and a cover over empty
# cells far from it.
prepare_capture
start_capture board
# shellcheck disable=SC2046
watch_do click $(cell_middle 9 11)
watch_do mark board clicked
cover_empty_cells
wait_for 30 logged repainted || fail "the covered part of the board was never repainted"
logged covered || fail "the covering window did not show over the board"
wait_for 30 captures_ended || fail "the captures stopped after the cover; log: $(cat "$watch_log")"
came_before_last_die "the click on the board came" mark board clicked
came_before_last_die "the covered part of the board was repainted" repainted
wait_for 30 computer_placed || fail "the computer placed no die after the captures"
input_handled || fail "the program took in no key after the computer's die"
import -window root "$shots/live_after_click.png"
! logged cell 9 11 || fail "the click made during the captures was played on a later board"
! logged mapped || fail "the click made during the captures was refused on a later board"
quit_by_alt_x
stop_frame_watch

prepare_capture
find_dropdown
start_capture menu
watch_do click $((DROP_X + 12)) $((DROP_Y - 8))
menu_or_end() { logged mapped || captures_ended; }
wait_for 30 menu_or_end || fail "the captures stopped after the click on ｵﾌﾟｼｮﾝ"
if ! logged mapped; then
  input_handled || fail "the program took in no key after the captures"
  logged mapped || fail "the click on ｵﾌﾟｼｮﾝ during the captures opened no drop-down"
fi
import -window root "$shots/live_menu.png"
came_before_last_die "the drop-down opened" mapped
xdotool key Escape
wait_for 30 logged unmapped || fail "Escape did not close the drop-down"
wait_for 30 captures_ended || fail "the captures stopped after the drop-down"
quit_by_alt_x
stop_frame_watch

prepare_capture
start_capture quit
watch_do key Alt_L x
exited() { ! kill -0 "$morva_pid" 2>/dev/null; }
ended_or_played() { exited || computer_placed; }
wait_for 30 ended_or_played || fail "the program neither ended nor played on after alt+x"
exited || fail "alt+x during the captures did not end the program"
status=0
wait "$morva_pid" || status=$?
morva_pid=""
((status == 0)) || fail "morva exited with $status after alt+x; log: $(cat "$work/morva.log")"
stop_frame_watch
came_before_last_die "the window went" gone
echo "PASS: the window repainted, opened its menu and ended on alt+x while the dice turned;" \
  "a click meanwhile did not act later"
