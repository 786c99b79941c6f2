#!/usr/bin/env bash
# replay_from_verdict_test.sh: the built morva on a private X server, the computer against
# itself on a 12 x 12 board to the verdict, whose box offers この対局を再生する; taken, it
# opens the replay window of the game just kept in the history, and End, Left and Home
# step it to the last move, the one before and the start: the yellow frame of the die just
# placed stands on each move's cell as history.txt records it.
# Usage: replay_from_verdict_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" replay_from_verdict

start_private_x 1280x1024x24
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=0
StartType=0
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
# The final board stays behind the verdict, so that no second game starts meanwhile.
printf '[Play]\nOpponent=2\nWhiteLevel=0\nFastAnimation=true\nKeepFinalBoard=true\n' \
  >"$XDG_CONFIG_HOME/morva/options.ini"
history="$XDG_DATA_HOME/morva/history.txt"
board_size=$((33 * 12 + 1))

window_named() { visible_windows | while read -r id; do
  [[ $(xdotool getwindowname "$id") == "$1" ]] && echo "$id"
done; }

start_morva_and_find_grid "$program"
main_window=$window
verdict_shows() { window_count_is 2; }
wait_for 240 verdict_shows || fail "the computer's game against itself reached no verdict"
box=$(visible_windows | grep -vx "$main_window")
client_geometry "$box"
import -window root "$work/verdict.png"
convert "$work/verdict.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
  "$shots/replay_from_verdict_box.png"

# The box has OK and the offer: Tab leaves the default OK for the offer, Space takes it.
xdotool windowfocus --sync "$box"
xdotool key Tab space
replay_shows() { [[ -n $(window_named '対局の再生') ]]; }
wait_for 30 replay_shows || fail "the offer opened no replay window; windows: $(visible_windows |
  xargs -n 1 xdotool getwindowname | tr '\n' ' ')"
replay=$(window_named '対局の再生')
! window_named '対局の再生' | grep -qvx "$replay" || fail "more than one replay window"
# The game is kept once its verdict is closed.
kept() { [[ -s "$history" ]] && grep -q '^end [0-9]*$' "$history"; }
wait_for 30 kept || fail "the finished game is not in $history"
grep -qx '\[Mode "computer-itself"\]' "$history" || fail "the record's mode: $(head -n 8 "$history")"
mapfile -t moves < <(grep -E '^[WR] [0-9]+ [0-9]+ [0-9]{12} [0-9]+$' "$history")
((${#moves[@]} == 140)) || fail "the record holds ${#moves[@]} moves, not 140"

# The replay's board: the corner of its grid, the first pure green pixel in the window.
client_geometry "$replay"
replay_board() {
  import -window root "$work/replay.png"
  find_grid_corner "$work/replay.png" "$WIDTH" "$HEIGHT" "$X" "$Y" &&
    convert "$work/replay.png" -crop "${board_size}x${board_size}+${grid_x}+${grid_y}" +repage \
      "$work/replay_board.png"
}
wait_for 30 replay_board || fail "the replay window shows no board"

# The cell framed in yellow on the replay's board, "x y", or nothing when none is.
framed_cell() {
  local box
  box=$(convert "$work/replay_board.png" -fill black +opaque '#FFFF00' -fill white \
    -opaque '#FFFF00' -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  ((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] < 33 && BASH_REMATCH[2] < 33)) || return 0
  echo "$(((BASH_REMATCH[3] - 1) / 33)) $(((BASH_REMATCH[4] - 1) / 33))"
}
# Presses a key in the replay window and waits for its board to frame the cell "x y" (or
# none, with "").
step_to() {
  local key=$1 expected=$2 shot=$3
  xdotool windowfocus --sync "$replay"
  xdotool key "$key"
  stepped() { replay_board && [[ $(framed_cell) == "$expected" ]]; }
  wait_for 30 stepped || fail "$key framed \"$(framed_cell)\" on the replay, not \"$expected\""
  cp "$work/replay_board.png" "$shots/replay_from_verdict_$shot.png"
}
# A move line is "COLOUR X Y DIE TURNED".
cell_of() { read -r _ x y _ <<<"$1" && echo "$x $y"; }

[[ -z $(framed_cell) ]] || fail "the replay opened on a move, not the start"
step_to End "$(cell_of "${moves[139]}")" last
# Every cell of the last step shows a die: none has the empty cell's green at its corner.
for ((row = 0; row < 12; row++)); do
  for ((column = 0; column < 12; column++)); do
    [[ $(pixel "$work/replay_board.png" $((33 * column + 4)) $((33 * row + 4))) != "#005000" ]] ||
      fail "cell ($column, $row) is empty on the replay's last step"
  done
done
step_to Left "$(cell_of "${moves[138]}")" before_last
step_to Home "" start
xdotool windowfocus --sync "$main_window"
quit_by_alt_x
echo "PASS: the verdict's offer replayed the kept game to its last move $(cell_of "${moves[139]}"); screenshots in $shots"
