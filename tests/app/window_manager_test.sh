#!/usr/bin/env bash
# window_manager_test.sh: the built morva framed by a window manager with a tall title bar
# (openbox), on a private X server: the whole 20 x 20 grid shows, a board-size change is
# followed by a maximise that stays, the maximised window shows the board at zoom 2 and a
# click on a cell's zoomed place puts the die there, a restore brings the board's size,
# and a board-size change while maximised takes effect at the next restore.
# Usage: window_manager_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_test_helpers.sh" "$@" wm

start_private_x 1280x1024x24
openbox --config-file "$here/openbox_tall_title.xml" >"$work/openbox.log" 2>&1 &
helper_pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 30 wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

# A free-style 20 x 20 board with the human first: any cell off the corners takes a die.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=20
StartType=1
GameStart=0
INI
start_morva "$program"
wait_for 20 window_count_is 1 || fail "no window appeared; log: $(cat "$work/morva.log")"
window=$(visible_windows)

framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_for 30 framed || fail "the window manager did not frame the window"
title=$(xprop -id "$window" _NET_FRAME_EXTENTS | awk -F', ' '{ print $3 }')
((title >= 30)) || fail "the title bar is $title pixels, not a tall one"

# The frame grows the window instead of hiding the board: 21 grid lines each way.
wait_for 30 grid_shows "$window" 21 || fail "the 20 x 20 grid is cut off in a ${WIDTH} x ${HEIGHT} client"
cp "$work/shot.png" "$shots/wm_20x20_tall_title.png"

# The settings dialog's board-size buttons stand 125, 230 and 328 pixels into its top
# row; OK is its default button.
choose_board_size() {
  local offset
  case $1 in 12) offset=125 ;; 16) offset=230 ;; 20) offset=328 ;; esac
  xdotool key alt+s
  wait_for 30 window_count_is 2 || fail "alt+s opened no dialog"
  local dialog
  dialog=$(xdotool search --onlyvisible --name 'ｹﾞｰﾑの設定' | head -n 1)
  client_geometry "$dialog"
  xdotool mousemove $((X + offset)) $((Y + 40)) click 1
  xdotool key Return
  wait_for 30 window_count_is 1 || fail "the settings dialog did not close"
}
choose_board_size 12
wait_for 30 grid_shows "$window" 13 || fail "the 12 x 12 grid does not show whole after the change"
small_width=$WIDTH
small_height=$HEIGHT

# Maximised, and still so a while later: nothing snaps the window back.
xdotool key ctrl+alt+m
maximised() {
  client_geometry "$window"
  ((WIDTH == 1280))
}
wait_for 30 maximised || fail "the window did not maximise"
# At zoom 2 each grid line is two rows and two columns of the screen.
wait_for 30 grid_shows "$window" 26 || fail "the maximised window does not show the board at zoom 2"
cp "$work/shot.png" "$shots/wm_12x12_maximised_zoom2.png"

# A click on cell (3, 3) where zoom 2 shows it, and the computer's answer.
find_grid_corner "$work/shot.png" "$WIDTH" "$HEIGHT" "$X" "$Y" || fail "no grid in the maximised window"
place_die_on_cell_3_3 2 "$work/shot.png"
wait_for 30 computer_answered 12 2 || fail "the computer placed no die at zoom 2"
cp "$work/now.png" "$shots/wm_12x12_zoom2_played.png"
# Still maximised once the program has handled all that: nothing snapped the window back.
input_handled || fail "the maximised program took in no key"
maximised || fail "the maximised window snapped back to ${WIDTH} x ${HEIGHT}"

# Restored: the window has the 12 x 12 board's size again.
xdotool key ctrl+alt+m
restored() {
  client_geometry "$window"
  ((WIDTH == small_width && HEIGHT == small_height))
}
wait_for 30 restored || fail "the restored window is ${WIDTH} x ${HEIGHT}, not ${small_width} x ${small_height}"

# A board-size change while maximised takes effect at the restore.
xdotool key ctrl+alt+m
wait_for 30 maximised || fail "the window did not maximise a second time"
choose_board_size 20
maximised || fail "the board-size change undid the maximise"
xdotool key ctrl+alt+m
wait_for 30 grid_shows "$window" 21 || fail "the restored window does not show the whole 20 x 20 grid"

quit_by_alt_x
echo "PASS: whole grids under a ${title}-pixel title bar, maximise after a size change," \
  "a click at zoom 2; screenshots in $shots"
