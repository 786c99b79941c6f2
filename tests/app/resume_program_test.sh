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

# The board area of the screen once nothing on it is yellow: the pointer is away from the
# cells, so that no hover frame shows, and no cell blinks.
board_picture() {
  move_pointer $((grid_x - 60)) $((grid_y + 320))
  unlit() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage "$1"
    [[ $(convert "$1" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
      -format '%[fx:maxima]' info:) == 0 ]]
  }
  wait_for 30 unlit "$1" || fail "a cell stays yellow on the board"
}
board_dice() { dice_pixels "$1" "$board_size" "$board_size" 0 0; }

start_morva_and_find_grid "$program"
# A move and its reply, taken back by Ctrl+Z, then the same move again. The reply counts
# once its die is placed: a cell blinking before it must not pass for it.
play_on_cell_3_3() {
  place_die_on_cell_3_3 1 "$1"
  replied() {
    board_picture "$work/before.png"
    (($(board_dice "$work/before.png") >= 2 * one_die - 20))
  }
  wait_for 30 replied || fail "the computer placed no die"
}
play_on_cell_3_3 "$work/start.png"
xdotool key ctrl+z
taken_back() {
  board_picture "$work/undone.png"
  (($(board_dice "$work/undone.png") == 0))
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
resumed() {
  board_picture "$work/after.png"
  differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
  [[ $differing == 0 ]]
}
wait_for 30 resumed || fail "the resumed board differs from the kept one in $differing pixels"
cp "$work/after.png" "$shots/resume_after_start.png"
# The move played before the exit can still be taken back.
xdotool key ctrl+z
wait_for 30 taken_back || fail "ctrl+z after the new start did not take the kept move back"
quit_by_alt_x
grep -qx 'Versus=0' "$work/MORVA.INI" || fail "an unfinished game was counted"
echo "PASS: ctrl+z took the move back and the kept board came back after alt+x; screenshots in $shots"
