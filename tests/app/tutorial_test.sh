#!/usr/bin/env bash
# tutorial_test.sh: the built morva on a private X server with KeepUnfinishedGame on — a
# move of a game, then はじめての方へ from the ｵﾌﾟｼｮﾝ drop-down, its first two lessons
# played by clicks on the board and the next-dice panel: in each a wrong move first,
# explained in its box and taken back from the board, then the intended one, praised; and
# leaving after the second, which brings back the game with the kept file as it was,
# MORVA.INI's rules and records as they were, and the two lessons kept in options.ini.
# Usage: tutorial_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" tutorial

start_private_x 1280x1024x24
# An empty 12 x 12 board with the human first makes the first click a legal move; the
# rules differ from every lesson's, so a lesson's rules left behind would show.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=0
AutoTurn=1
NextDiceTurn=1
SetDiceTurn=1
StartType=1
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
printf '[Play]\nKeepUnfinishedGame=true\n' >"$XDG_CONFIG_HOME/morva/options.ini"
kept="$XDG_CONFIG_HOME/morva/unfinished-game.txt"

start_morva_and_find_grid "$program"
place_die_on_cell_3_3 1 "$work/start.png"
wait_for 30 computer_answered 12 1 || fail "the computer did not answer the first die"
kept_is_written() { grep -qx 'Moves=2' "$kept" 2>/dev/null; }
wait_for 30 kept_is_written || fail "the game was not kept: $(cat "$kept" 2>/dev/null)"
cp "$kept" "$work/kept_before.txt"

# The colour of a die on cell (x, y): #FFFFFF white, #FF0000 red, #005000 none.
cell_colour() {
  import -window root "$work/cell.png"
  pixel "$work/cell.png" $((grid_x + 1 + 33 * $1 + 3)) $((grid_y + 1 + 33 * $2 + 3))
}
cell_is() { [[ $(cell_colour "$1" "$2") == "$3" ]]; }
click_cell() { xdotool mousemove $((grid_x + 17 + 33 * $1)) $((grid_y + 17 + 33 * $2)) click 1; }
# The next-dice panel's east face, which tips that face to the top.
click_east_face() { xdotool mousemove $((grid_x - 132 + 104)) $((grid_y - 12 + 77)) click 1; }

# A box over the window with this title; Return closes it (its default button).
box_titled() {
  window_count_is 2 && visible_windows | xargs -n 1 xdotool getwindowname | grep -qxF "$1"
}
expect_box() {
  wait_for 30 box_titled "$1" || fail "$2: no box titled $1; windows: $(visible_windows |
    xargs -n 1 xdotool getwindowname | tr '\n' ' ')"
}
close_box() {
  xdotool key Return
  wait_for 30 window_count_is 1 || fail "Return did not close the box $1"
}

xdotool key alt+o
wait_for 30 window_count_is 2 || fail "alt+o opened no drop-down"
xdotool key l
expect_box "レッスン 1 / 8" "はじめての方へ"
import -window root "$shots/tutorial_lesson_1.png"
[[ $(xdotool getwindowname "$window") == "MORVA - レッスン 1 / 8" ]] ||
  fail "the title does not name the lesson: $(xdotool getwindowname "$window")"
close_box "of the first task"
wait_for 30 cell_is 4 5 "#FF0000" || fail "the first lesson's red dice are not on the board"

# Lesson 1, wrong: the cell that closes one red die only; the box explains it, and once
# closed the die is red again and the cell empty. (The box may cover those cells.)
click_cell 8 4
expect_box "もう一度" "the first lesson's wrong move"
import -window root "$shots/tutorial_lesson_1_missed.png"
cmp -s "$kept" "$work/kept_before.txt" || fail "a lesson's move replaced the kept game"
close_box "of the first miss"
wait_for 30 cell_is 8 3 "#FF0000" || fail "the first lesson's wrong move was not taken back"
cell_is 8 4 "#005000" || fail "the wrong move's die stayed on the board"

# Lesson 1, right: the two red dice closed between the 3s, praised, the next offered; the
# praise comes only for a position that reached the goal.
click_cell 6 5
expect_box "よくできました" "the first lesson's answer"
import -window root "$shots/tutorial_lesson_1_done.png"
# Its default button starts the next lesson, whose task shows at once.
xdotool key Return
expect_box "レッスン 2 / 8" "the second lesson"
close_box "of the second task"
wait_for 30 cell_is 5 5 "#FF0000" || fail "the second lesson's red dice are not on the board"

# Lesson 2, wrong: the die placed untipped captures nothing.
click_cell 6 5
expect_box "もう一度" "the second lesson's wrong move"
close_box "of the second miss"
wait_for 30 cell_is 6 5 "#005000" || fail "the second lesson's wrong move was not taken back"

# Lesson 2, right: the east face tipped to the top, then the same cell.
click_east_face
click_cell 6 5
expect_box "よくできました" "the second lesson's answer"
import -window root "$shots/tutorial_lesson_2_done.png"
# Escape is the box's other button: the tutorial ends and the game comes back.
xdotool key Escape
wait_for 30 window_count_is 1 || fail "Escape did not close the praise"
wait_for 30 cell_is 5 5 "#005000" || fail "the lesson's dice stayed after the tutorial"
cell_colour 3 3 | grep -qvx '#005000' || fail "the game's first die did not come back"
[[ $(xdotool getwindowname "$window") == "MORVA" ]] ||
  fail "the title kept the lesson: $(xdotool getwindowname "$window")"
import -window root "$shots/tutorial_left.png"

quit_by_alt_x
cmp -s "$kept" "$work/kept_before.txt" ||
  fail "the kept game changed: $(diff "$work/kept_before.txt" "$kept")"
for line in PanelSize=12 AutoTurn=1 NextDiceTurn=1 SetDiceTurn=1 StartType=1 Versus=0; do
  grep -qx "$line" "$work/MORVA.INI" || fail "MORVA.INI lost $line: $(cat "$work/MORVA.INI")"
done
grep -qx 'LessonsFinished=2' "$XDG_CONFIG_HOME/morva/options.ini" ||
  fail "options.ini lacks the lessons: $(cat "$XDG_CONFIG_HOME/morva/options.ini")"
echo "PASS: two lessons played by clicks, each wrong move explained and taken back; screenshots in $shots"
