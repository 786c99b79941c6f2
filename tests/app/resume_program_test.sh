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


# How many empty cells of a board picture show the hover frame: the ring of a cell's
# inner area yellow round an inside that is not. Dice show yellow in their arrows, never
# as a whole ring.
hover_frames() {
  convert "$1" -fill black -opaque white -fill white -opaque '#FFFF00' -fill black +opaque white \
    -colorspace gray -depth 8 -compress none pgm:- |
    awk '{ for (i = 1; i <= NF; i++) value[n++] = $i }
      END {
        width = value[1]
        for (p = 0; p < width * value[2]; p++) {
          x = p % width % 33
          y = int(p / width) % 33
          if (!value[p + 4] || x < 2 || x > 31 || y < 2 || y > 31) continue
          cell = int(p % width / 33) " " int(p / width / 33)
          yellow[cell]++
          if (x == 2 || x == 31 || y == 2 || y == 31) ring[cell]++
        }
        for (cell in ring) if (ring[cell] == 116 && yellow[cell] < 900) found++
        print found + 0
      }'
}

# The board area of the screen, once the pointer has left the cells and no hover frame
# shows.
board_picture() {
  xdotool mousemove $((grid_x - 60)) $((grid_y + 320))
  unframed() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage "$1"
    (($(hover_frames "$1") == 0))
  }
  wait_for 30 unframed "$1" || fail "the hover frame stayed after the pointer left the board"
}

# How many pixels of the board are neither background nor grid: the dice.
dice_pixels() {
  convert "$1" -fill black -opaque '#005000' -fill black -opaque '#00FF00' -fill white \
    +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The cell of the computer's reply, as "X Y", once the kept game records it: the human to
# move and a second die on the board beside the human's at (3, 3).
kept_reply_cell() {
  [[ -s "$kept" ]] || return 1
  awk -F= '$1 == "Turn" { turn = $2 }
    $1 == "Row" {
      n = split($2, token, " ")
      for (x = 1; x <= n; x++) {
        if (token[x] == ".") continue
        dice++
        if (x != 4 || row != 3) cell = (x - 1) " " row
      }
      row++
    }
    END { if (turn != "human" || dice != 2 || cell == "") exit 1; print cell }' "$kept"
}

# How many pixels of the image of cell (X, Y) in a board picture are neither background
# nor yellow: most of a die's, none of a blinking cell's.
cell_die_pixels() {
  convert "$1" -crop "32x32+$((33 * $2 + 1))+$((33 * $3 + 1))" +repage \
    -fill '#005000' -opaque '#FFFF00' -fill white +opaque '#005000' -fill black -opaque '#005000' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_morva_and_find_grid "$program"
# A move and its reply, taken back by Ctrl+Z, then the same move again.
play_on_cell_3_3() {
  place_die_on_cell_3_3 1 "$1"
  convert "$work/now.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage \
    "$work/one.png"
  one_die=$(dice_pixels "$work/one.png")
  ((one_die > 500)) || fail "the human's die shows only $one_die pixels"
  # The kept game records the reply once it is placed; until the board shows its die, the
  # cell may still hold the blink's yellow square, which would pass for a die.
  replied() {
    local reply
    reply=$(kept_reply_cell) || return 1
    board_picture "$work/before.png"
    (($(cell_die_pixels "$work/before.png" $reply) >= 512)) &&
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
