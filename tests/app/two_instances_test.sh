#!/usr/bin/env bash
# two_instances_test.sh: two copies of the built morva at once on one MORVA.INI — both
# finish a game and both games are in the records, whichever exits last; one that exits
# without playing undoes nothing.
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

echo "PASS: two copies kept both games and an idle one undid none; screenshots in $shots"
