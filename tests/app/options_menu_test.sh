#!/usr/bin/env bash
# options_menu_test.sh: the built morva at 最強 on a private X server — the computer's
# searched answer to the first die, the ｵﾌﾟｼｮﾝ drop-down opened by Alt+O and closed by
# Escape, opened and closed again by clicks on its item, Ctrl+T blinking the hint's cell
# and marking the game as assisted, and Alt+N starting the human's own game again — and
# the level kept in MORVA.INI.
# Usage: options_menu_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY FRAME_WATCH
set -euo pipefail

frame_watch=$3
source "$(dirname "$0")/x_test_helpers.sh" "$1" "$2" options

start_private_x 1280x1024x24
# An empty 12 x 12 board with the human first makes the first click a legal move.
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=3
StartType=1
GameStart=0
INI
start_morva_and_find_grid "$program"

# The click activates the window and places the human's first die; the computer's
# searched die follows.
place_die_on_cell_3_3 1 "$work/start.png"
wait_for 60 computer_answered 12 1 || fail "the computer at 最強 placed no die"
cp "$work/now.png" "$shots/options_expert_answered.png"

# The pointer leaves the board, so that no hover frame is yellow there.
xdotool mousemove $((grid_x - 60)) $((grid_y + 320))

xdotool key alt+o
wait_for 30 window_count_is 2 || fail "alt+o opened no drop-down"
import -window root "$shots/options_dropdown.png"
# The drop-down stands just below its item, which is where it can be clicked.
dropdown=$(visible_windows | grep -vx "$window")
eval "$(xdotool getwindowgeometry --shell "$dropdown" | sed 's/^/DROP_/')"
xdotool key Escape
wait_for 30 window_count_is 1 || fail "Escape did not close the drop-down"

# A click on the item opens it; a second click there closes it, and it stays closed.
xdotool mousemove $((DROP_X + 12)) $((DROP_Y - 8)) click 1
wait_for 30 window_count_is 2 || fail "a click on ｵﾌﾟｼｮﾝ opened no drop-down"
xdotool click 1
wait_for 30 window_count_is 1 || fail "a second click on ｵﾌﾟｼｮﾝ did not close the drop-down"
input_handled || fail "the program took in no key after the second click"
window_count_is 1 || fail "the second click on ｵﾌﾟｼｮﾝ opened the drop-down again"

# The info panel's mark of an assisted game, right-aligned on the wait's row.
info_x=$((grid_x - 132))
info_y=$((grid_y - 12 + 280))
marked() {
  import -window root "$work/now.png"
  convert "$work/now.png" -crop "48x12+$((info_x + 76))+$((info_y + 70))" +repage \
    -fill black +opaque '#FFFFFF' -fill white -opaque '#FFFFFF' -format '%[fx:mean>0]' info: |
    grep -qx 1
}
marked && fail "the game is marked as assisted before any hint"

# The cell blinks yellow in 300 ms steps once the hint's search is done, which takes long
# on a busy machine: the frame watch hears of every frame, where screenshots can miss both
# yellow steps.
hint_frames="$work/hint_frames.log"
exec {to_watch}> >(exec "$frame_watch" "$window" --board "$grid_x" "$grid_y" 12 >"$hint_frames")
watch_pid=$!
helper_pids+=("$watch_pid")
watch_ready() { grep -q ' ready$' "$hint_frames"; }
wait_for 30 watch_ready || fail "the frame watch did not start"
xdotool key ctrl+t
hint_blinks() { grep -Eq ' cell [0-9]+ [0-9]+ yellow$' "$hint_frames"; }
wait_for 60 hint_blinks || fail "ctrl+t blinked no cell"
exec {to_watch}>&-
wait "$watch_pid" || fail "the frame watch ended with an error"
import -window root "$shots/options_hint.png"
wait_for 30 marked || fail "ctrl+t did not mark the game as assisted"

xdotool key alt+n
unmarked() { ! marked; }
wait_for 30 unmarked || fail "alt+n kept the mark of the assisted game"

quit_by_alt_x
grep -qx 'ComputerLevel=3' "$work/MORVA.INI" || fail "MORVA.INI lost the level: $(cat "$work/MORVA.INI")"
grep -qx 'Versus=0' "$work/MORVA.INI" || fail "an unfinished game was counted"
echo "PASS: 最強 answered, alt+o opened the drop-down, ctrl+t blinked and marked; screenshots in $shots"
