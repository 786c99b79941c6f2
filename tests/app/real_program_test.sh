#!/usr/bin/env bash
# real_program_test.sh: the built morva on a private X server, driven like a player —
# its window found and measured, a cell clicked, each Alt+letter pressed once, Alt+X to
# quit — and the MORVA.INI it wrote beside itself checked line by line.
# Usage: real_program_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" morva

start_private_x 1280x1024x24

# The settings file lives beside the executable, so the copy keeps it in $work. A 16 x 16
# free-style board with the human first makes the first click a legal move.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=16
StartType=1
GameStart=0
INI
start_morva "$program"
wait_for 20 window_count_is 1 || fail "no window appeared; log: $(cat "$work/morva.log")"
window=$(visible_windows)
[[ $(xdotool getwindowname "$window") == "MORVA" ]] || fail "title $(xdotool getwindowname "$window")"

# Without a window manager the outer size is the window's own: 16 x 32 + 172 by
# 16 x 32 + 84, centred on the 1280 x 1024 screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH x $HEIGHT" == "684 x 596" ]] || fail "window is $WIDTH x $HEIGHT, not 684 x 596"
[[ "$X,$Y" == "298,214" ]] || fail "window at $X,$Y, not centred at 298,214"

# The board's grid is the only pure green: its first pixel is the top-left grid corner.
find_grid() {
  import -window root "$work/start.png"
  find_grid_corner "$work/start.png" 200 200 $((X + 140)) "$Y"
}
wait_for 30 find_grid || fail "no board grid on the screen"
# The click both activates the window and places the human's first die.
place_die_on_cell_3_3 1 "$work/start.png"
wait_for 30 computer_answered 16 1 || fail "the computer placed no die"
cp "$work/now.png" "$shots/morva_screenshot.png"

# Each command key acts on its first press: a dialog or the help window opens at once,
# and Escape closes it again.
for key in alt+r alt+s alt+a alt+h; do
  xdotool key "$key"
  wait_for 30 window_count_is 2 || fail "$key did not open its window on the first press"
  import -window root "$shots/morva_${key#alt+}.png"
  xdotool key Escape
  wait_for 30 window_count_is 1 || fail "Escape did not close the window of $key"
done

xdotool key alt+n
board_cleared() {
  import -window root "$work/now.png"
  [[ $(pixel "$work/now.png" $((cell_x + 3)) $((cell_y + 3))) == "#005000" ]]
}
wait_for 30 board_cleared || fail "alt+n did not start a new game on the first press"

# A corner on the empty board is refused with a message box; once Return has closed it,
# the keys belong to the main window again.
xdotool mousemove $((grid_x + 16)) $((grid_y + 16)) click 1
wait_for 30 window_count_is 2 || fail "a corner as the first die showed no message box"
import -window root "$shots/morva_refusal.png"
xdotool key Return
wait_for 30 window_count_is 1 || fail "Return did not close the message box"

quit_by_alt_x

expected="[Environ]
PanelSize=16
ComputerLevel=1
AutoTurn=1
NextDiceTurn=1
SetDiceTurn=1
StartType=1
UserColor=0
GameStart=0
WaitTime=0

[Records]
Versus=0
Win=0
Lose=0
Even=0"
diff <(echo "$expected") "$work/MORVA.INI" >&2 || fail "MORVA.INI differs from the expected lines"
echo "PASS: window 684 x 596 at 298,214, keys on the first press, MORVA.INI written;" \
  "screenshots in $shots"
