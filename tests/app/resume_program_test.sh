#!/usr/bin/env bash
# resume_program_test.sh: the built morva on a private X server with KeepUnfinishedGame on
# — a move and the computer's reply taken back on screen by Ctrl+Z and played again, Alt+X,
# the kept game's file in the options folder, and a new start that shows the same board
# and can take that move back too.
# Usage: resume_program_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" resume

start_private_x 1280x1024x24
# An empty 12 x 12 board with the human first makes the first click a legal move.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
StartType=1
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
printf '[Play]\nKeepUnfinishedGame=true\n' >"$XDG_CONFIG_HOME/morva/options.ini"
kept="$XDG_CONFIG_HOME/morva/unfinished-game.txt"
board_size=$((33 * 12 + 1))


# The board area of the screen, with the pointer away from the cells so that no hover
# frame shows.
board_picture() {
  xdotool mousemove $((grid_x - 60)) $((grid_y + 320))
  sleep 0.3
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage "$1"
}

# How many pixels of the board are neither background nor grid: the dice.
dice_pixels() {
  convert "$1" -fill black -opaque '#005000' -fill black -opaque '#00FF00' -fill white \
    +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_morva_and_find_grid "$program"
# A move and its reply, taken back by Ctrl+Z, then the same move again.
play_on_cell_3_3() {
  place_die_on_cell_3_3 1 "$1"
  convert "$work/now.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage \
    "$work/one.png"
  one_die=$(dice_pixels "$work/one.png")
  ((one_die > 500)) || fail "the human's die shows only $one_die pixels"
  replied() {
    board_picture "$work/before.png"
    (($(dice_pixels "$work/before.png") >= 2 * one_die - 20))
  }
  wait_for 20 replied || fail "the computer placed no die"
}
play_on_cell_3_3 "$work/start.png"
xdotool key ctrl+z
taken_back() {
  board_picture "$work/undone.png"
  (($(dice_pixels "$work/undone.png") == 0))
}
wait_for 30 taken_back || fail "ctrl+z did not take the move and the reply back"
cp "$work/undone.png" "$shots/resume_undone.png"
import -window root "$work/empty.png"
play_on_cell_3_3 "$work/empty.png"
cp "$work/before.png" "$shots/resume_before_exit.png"
quit_by_alt_x
[[ -s "$kept" ]] || fail "no kept game in $kept"
grep -qx 'Undo=1' "$kept" || fail "the kept game lost its mark: $(cat "$kept")"

start_morva_and_find_grid "$program"
board_picture "$work/after.png"
cp "$work/after.png" "$shots/resume_after_start.png"
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[[ $differing == 0 ]] || fail "the resumed board differs from the kept one in $differing pixels"
# The move played before the exit can still be taken back.
xdotool key ctrl+z
wait_for 30 taken_back || fail "ctrl+z after the new start did not take the kept move back"
quit_by_alt_x
grep -qx 'Versus=0' "$work/MORVA.INI" || fail "an unfinished game was counted"
echo "PASS: ctrl+z took the move back and the kept board came back after alt+x; screenshots in $shots"
