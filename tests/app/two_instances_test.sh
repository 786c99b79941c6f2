#!/usr/bin/env bash
# two_instances_test.sh: two copies of the built morva at once on one MORVA.INI — both
# finish a game and both games are in the records, whichever exits last; one that exits
# without playing undoes nothing; and the kept game belongs to the first window alone.
# Usage: two_instances_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

here=$(dirname "$0")
source "$here/x_test_helpers.sh" "$@" instances
source "$here/instances_helpers.sh"

start_private_x 1280x1024x24

# Both finish a game, each from a kept game of its own options folder; the first to
# finish exits last.
write_shared_ini
write_near_end_game "$work/config_a/morva" 100
write_near_end_game "$work/config_b/morva" 90
start_instance a "$work/config_a"
wait_for 30 instance_window_count_is "$pid_a" 2 || fail "the first copy showed no verdict"
start_instance b "$work/config_b"
close_message_box_of "$pid_a" "the first copy showed no verdict"
close_message_box_of "$pid_b" "the second copy showed no verdict"
import -window root "$shots/instances_both_played.png"
quit_instance "$pid_b"
quit_instance "$pid_a"
[[ $(ini_value Versus) == 2 && $(ini_value Win) == 2 ]] ||
  fail "two won games became Versus=$(ini_value Versus) Win=$(ini_value Win)"
(($(score_lines) == 2)) || fail "the two scores are not both filed: $(cat "$work/MORVA.INI")"

# One finishes a game and exits; the other, started before it, exits afterwards without
# playing, and the game stays counted.
write_shared_ini
write_near_end_game "$work/config_a/morva" 100
write_near_end_game "$work/config_b/morva"
rm -f "$work/config_b/morva/unfinished-game.txt"
start_instance b "$work/config_b"
wait_for 30 instance_window_count_is "$pid_b" 1 || fail "the idle copy showed no board"
start_instance a "$work/config_a"
close_message_box_of "$pid_a" "the playing copy showed no verdict"
quit_instance "$pid_a"
quit_instance "$pid_b"
[[ $(ini_value Versus) == 1 && $(score_lines) == 1 ]] ||
  fail "the idle copy's exit undid the other's game: $(cat "$work/MORVA.INI")"

# The kept game belongs to the first window: the second, on the same options folder, says
# so, plays a game of its own from an empty board, and its exit leaves the first's moves.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
StartType=1
GameStart=0
WaitTime=0
INI
write_near_end_game "$XDG_CONFIG_HOME/morva"
kept="$XDG_CONFIG_HOME/morva/unfinished-game.txt"
start_instance a
wait_for 30 instance_window_count_is "$pid_a" 1 || fail "the first copy showed no board"
window=$(instance_windows "$pid_a")
eval "$(xdotool getwindowgeometry --shell "$window")"
find_grid() {
  import -window root "$work/start.png"
  find_grid_corner "$work/start.png" 200 200 $((X + 120)) "$Y"
}
wait_for 30 find_grid || fail "no board grid on the screen"

started=$(cat "$kept" 2>/dev/null || true)
xdotool windowfocus --sync "$window"
place_die_on_cell_3_3 1 "$work/start.png"
moved() { [[ -s "$kept" && $(cat "$kept") != "$started" ]]; }
wait_for 30 moved || fail "the first copy's move was not kept"
# The kept game once the computer has answered too.
wait_for 30 computer_answered 1 12 || fail "the computer did not answer"
start_instance b
close_message_box_of "$pid_b" "the second copy did not say that the kept game is taken"
grep -q "another running window keeps the unfinished game" "$work/morva_b.log" ||
  fail "the second copy said nothing on standard error: $(cat "$work/morva_b.log")"
import -window root "$work/second.png"
cp "$work/second.png" "$shots/instances_second_window.png"
board_size=$((33 * 12 + 1))
(($(dice_pixels "$work/second.png" "$board_size" "$board_size" "$grid_x" "$grid_y") == 0)) ||
  fail "the second copy resumed the first's game"
before_exit=$(cat "$kept")
quit_instance "$pid_b"
[[ $(cat "$kept") == "$before_exit" ]] || fail "the second copy's exit replaced the kept game"
quit_instance "$pid_a"
[[ $(cat "$kept") != "$started" ]] ||
  fail "the first copy's exit lost its move: $(cat "$kept")"

echo "PASS: two copies kept both games, an idle one undid none, and the kept game stayed the first's; screenshots in $shots"
