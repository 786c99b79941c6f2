#!/usr/bin/env bash
# keyboard_play_test.sh: the built morva on a private X server, played by keys alone —
# the marks of 置ける場所を表示 (from the options file) show where the next die may go, the
# arrow keys take the cursor there and Return or Space places it; W tips the next die; and
# the options dialog opened by Alt+O, P and closed by Escape.
# Usage: keyboard_play_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" keyboard

start_private_x 1280x1024x24
# An empty 12 x 12 board with the human first: the first die may go on any cell but a corner.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=0
NextDiceTurn=2
StartType=1
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
cat >"$XDG_CONFIG_HOME/morva/options.ini" <<'INI'
[Play]
ShowAcceptedCells=true
FastAnimation=true
INI
start_morva_and_find_grid "$program"
board_size=$((33 * 12 + 1))

# The pointer rests on the info panel: the keys go to the window under it, and no mouse
# move over the board takes the cursor elsewhere.
move_pointer $((grid_x - 60)) $((grid_y + 320))

# The colour in the middle of cell (x, y)'s image in a picture.
cell_colour() { pixel "$1" $((grid_x + 1 + 33 * $2 + 15)) $((grid_y + 1 + 33 * $3 + 15)); }
# The first cell, in board order, whose middle shows a mark: sets mark_x and mark_y.
first_mark() {
  local at
  at=$(convert "$1" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage -depth 8 \
    txt:- | grep -m 1 '#00C8FF' | cut -d: -f1)
  [[ -n "$at" ]] || return 1
  mark_x=$(((${at%,*} - 1) / 33))
  mark_y=$(((${at#*,} - 1) / 33))
}
# Presses an arrow key as many times as the cursor has to go.
arrows() {
  local count=$1 key=$2
  ((count == 0)) && return 0
  local keys=()
  for ((i = 0; i < count; i++)); do keys+=("$key"); done
  xdotool key --delay 40 "${keys[@]}"
}

# The cursor starts in the middle of the board, on cell (6, 6).
cursor_x=6
cursor_y=6
# W brings the next die's north face to the top: its picture in the panel changes.
next_face() { convert "$1" -crop "32x32+$((grid_x - 132 + 49))+$((grid_y - 12 + 62))" +repage \
  -depth 8 txt:- | md5sum; }
import -window root "$work/before_tip.png"
xdotool key w
tipped() {
  import -window root "$work/now.png"
  [[ $(next_face "$work/now.png") != $(next_face "$work/before_tip.png") ]]
}
wait_for 5 tipped || fail "w did not tip the next die"

for move in 1 2 3; do
  marks_shown() {
    import -window root "$work/now.png"
    first_mark "$work/now.png"
  }
  wait_for 30 marks_shown || fail "move $move: no mark shows where the die may go"
  ((move == 2)) && cp "$work/now.png" "$shots/keyboard_marks.png"
  if ((mark_x >= cursor_x)); then arrows $((mark_x - cursor_x)) Right; else arrows $((cursor_x - mark_x)) Left; fi
  if ((mark_y >= cursor_y)); then arrows $((mark_y - cursor_y)) Down; else arrows $((cursor_y - mark_y)) Up; fi
  cursor_x=$mark_x
  cursor_y=$mark_y
  if ((move == 2)); then xdotool key space; else xdotool key Return; fi
  placed() {
    import -window root "$work/now.png"
    local colour
    colour=$(cell_colour "$work/now.png" "$mark_x" "$mark_y")
    [[ $colour != "#005000" && $colour != "#00C8FF" && $colour != "#FFFF00" ]]
  }
  wait_for 30 placed || fail "move $move: no die was placed on ($mark_x, $mark_y) by key"
done
# The computer's third answer, and the marks of the fourth move.
wait_for 30 marks_shown || fail "after three moves no mark shows"
cp "$work/now.png" "$shots/keyboard_played.png"

# The options dialog by its keys; Escape closes it.
open_options_dialog
import -window root "$shots/keyboard_options_dialog.png"
xdotool key Escape
wait_for 30 window_count_is 1 || fail "Escape did not close the options dialog"

quit_by_alt_x
grep -qx 'ShowAcceptedCells=true' "$XDG_CONFIG_HOME/morva/options.ini" ||
  fail "the options file lost its choice: $(cat "$XDG_CONFIG_HOME/morva/options.ini")"
echo "PASS: three dice placed by arrow keys, Return and Space, w tipped the die; screenshots in $shots"
