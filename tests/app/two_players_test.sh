#!/usr/bin/env bash
# two_players_test.sh: the built morva on a private X server with 対戦相手 人間 (二人で対戦):
# two people play a 12 x 12 game to its end, each click on a cell the accepted-cell aid
# marks for the person to move, and the verdict box names the winning colour with both
# counts; nothing of the game reaches the records of MORVA.INI.
# Usage: two_players_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" two_players

start_private_x 1280x1024x24
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
StartType=0
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
printf '[Play]\nOpponent=1\nShowAcceptedCells=true\nFastAnimation=true\n' \
  >"$XDG_CONFIG_HOME/morva/options.ini"
board_size=$((33 * 12 + 1))

# The corner of the first cell, in board order, that shows the accepted-cell mark: sets
# mark_x and mark_y in root coordinates, or fails the poll while no cell is marked (a
# placement being shown).
first_mark() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage \
    -fill black +opaque '#00C8FF' -fill white -opaque '#00C8FF' "$work/marks.png"
  [[ $(convert "$work/marks.png" -colorspace gray -format '%[fx:maxima]' info:) == 1 ]] ||
    return 1
  local box row
  box=$(convert "$work/marks.png" -format '%@' info:)
  row=${box##*+}
  box=$(convert "$work/marks.png" -crop "${board_size}x4+0+${row}" +repage -format '%@' info:)
  box=${box%+*}
  mark_x=$((grid_x + ${box##*+}))
  mark_y=$((grid_y + row))
}

start_morva_and_find_grid "$program" --lang en
moves=0
while ! window_count_is 2; do
  ((moves < 200)) || fail "no verdict after $moves moves"
  wait_for 30 first_mark || window_count_is 2 || fail "no cell is marked for the person to move"
  window_count_is 2 && break
  ((moves == 3)) && cp "$work/shot.png" "$shots/two_players_opening.png"
  xdotool mousemove $((mark_x + 1)) $((mark_y + 1)) click 1
  covered() {
    import -window root "$work/now.png"
    [[ $(pixel "$work/now.png" $((mark_x + 1)) $((mark_y + 1))) != "#00C8FF" ]]
  }
  wait_for 30 covered || fail "the click on a marked cell placed no die there"
  moves=$((moves + 1))
done
((moves == 140)) || fail "the verdict came after $moves moves, not 140"

box=$(visible_windows | tail -n 1)
client_geometry "$box"
import -window root "$work/verdict.png"
convert "$work/verdict.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/two_players_verdict.png"
verdict=$(convert "$shots/two_players_verdict.png" -colorspace gray -resize 300% "$work/read.png" &&
  tesseract "$work/read.png" - --psm 6 -l eng 2>/dev/null | tr -s ' ')
grep -Eq '(White|Red) wins, [0-9]+ to [0-9]+|A draw, 72 to 72' <<<"$verdict" ||
  fail "the verdict box reads: $verdict"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for 30 window_count_is 1 || fail "Return did not close the verdict"
quit_by_alt_x
grep -qx 'Versus=0' "$work/MORVA.INI" || fail "the game was counted: $(cat "$work/MORVA.INI")"
! grep -q '^Score' "$work/MORVA.INI" || fail "the game entered the high scores"
echo "PASS: two people played $moves moves to the verdict \"$(head -n 1 <<<"$verdict")\"; screenshots in $shots"
