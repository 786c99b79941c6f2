# capture_helpers.sh: a 20 x 20 game kept unfinished where the human's next click captures
# 30 dice, and morva-frame-watch started on its window, for the real-window tests of what
# shows while captured dice turn. Sourced by a test after x_test_helpers.sh and
# start_private_x; the watch's path is in $frame_watch.
#
# The human's white die (top value 2) goes on (10, 10), the middle of a cross of red dice:
# 7 to the right, 8 to the left, 8 up and 7 down, each line closed by a white die of the
# same top. Without rolls or chains the captured dice turn in the order of the lines
# (right, left, up, down), each outward from the placed die, and none of them rolls.
capture_cell_x=10
capture_cell_y=10
capture_count=30

# The captured cells in the order they turn, "X Y" each, separated by commas.
capture_order() {
  local i cells=()
  for ((i = 11; i <= 17; i++)); do cells+=("$i 10"); done
  for ((i = 9; i >= 2; i--)); do cells+=("$i 10"); done
  for ((i = 9; i >= 2; i--)); do cells+=("10 $i"); done
  for ((i = 11; i <= 17; i++)); do cells+=("10 $i"); done
  (IFS=,; echo "${cells[*]}")
}

# Writes MORVA.INI in $work and the kept game with WAIT_TIME seconds for the computer's
# wait, and options.ini with KeepUnfinishedGame on and any further lines given ("Key=value").
write_capture_game() {
  local wait_time=$1
  shift
  cat >"$work/MORVA.INI" <<INI
[Environ]
PanelSize=20
ComputerLevel=0
AutoTurn=0
NextDiceTurn=1
SetDiceTurn=0
StartType=1
UserColor=0
GameStart=0
WaitTime=$wait_time
INI
  mkdir -p "$XDG_CONFIG_HOME/morva"
  printf '[Play]\nKeepUnfinishedGame=true\n' >"$XDG_CONFIG_HOME/morva/options.ini"
  local line
  for line in "$@"; do echo "$line" >>"$XDG_CONFIG_HOME/morva/options.ini"; done
  local white=W201543000000 red=R012435000000
  {
    echo "MORVA unfinished game"
    echo "Version=1"
    # In the kept order: size, start, who begins, colour, level, next-die turns, rolls,
    # chains, wait.
    echo "Rules=20 1 0 0 0 1 0 0 $wait_time"
    echo "Colours=0 1 0"
    echo "Random=12345"
    echo "Turn=human"
    echo "Hint=0"
    echo "Undo=0"
    echo "NextDie=$white"
    echo "ComputerDie=."
    echo "Target=0 0"
    local x y cell
    for ((y = 0; y < 20; y++)); do
      local row=()
      for ((x = 0; x < 20; x++)); do
        cell=.
        if ((y == 10 && x != 10)); then
          ((x >= 2 && x <= 17)) && cell=$red
          ((x == 1 || x == 18)) && cell=$white
        elif ((x == 10 && y != 10)); then
          ((y >= 2 && y <= 17)) && cell=$red
          ((y == 1 || y == 18)) && cell=$white
        fi
        row+=("$cell")
      done
      echo "Row=${row[*]}"
    done
    echo "History=0"
  } >"$XDG_CONFIG_HOME/morva/unfinished-game.txt"
}

# The board's corner in the window, where the next die's panel begins.
panel_x() { echo $((grid_x - 132)); }
panel_y() { echo $((grid_y - 12)); }
# The middle of cell X Y on the screen.
cell_middle() { echo $((grid_x + 1 + 33 * $1 + 16)) $((grid_y + 1 + 33 * $2 + 16)); }
spin_button_middle() { echo $(($(panel_x) + 9 + 16)) $(($(panel_y) + 22 + 16)); }

# Starts morva-frame-watch on the program's window, found by start_morva_and_find_grid,
# logging into file $1: the board's cells, the left spin button, the next die's faces and
# the wait bar. Its commands go to file descriptor $to_watch; waits for its first look.
start_frame_watch() {
  watch_log=$1
  local x y
  x=$(panel_x)
  y=$(panel_y)
  exec {to_watch}> >(exec "$frame_watch" "$window" --board "$grid_x" "$grid_y" 20 \
    --area spin $((x + 9)) $((y + 22)) 32 32 --area net $((x + 9)) $((y + 62)) 112 72 \
    --area wait $((x + 5)) $((y + 280 + 86)) 120 12 >"$watch_log")
  watch_pid=$!
  helper_pids+=("$watch_pid")
  wait_for 30 logged ready || fail "the frame watch did not start"
}

# Ends the watch once it has written what came before.
stop_frame_watch() {
  exec {to_watch}>&-
  wait "$watch_pid" || fail "the frame watch ended with an error"
}

# A command to the watch: mark, key, click or cover.
watch_do() { echo "$*" >&"$to_watch"; }

# The server's time of the first line of the watch's log whose words after the time begin
# with the words given; nothing when there is none.
logged_time() {
  awk -v words="$*" 'substr($0, index($0, " ") + 1, length(words)) == words { print $1; exit }' \
    "$watch_log"
}
logged() { [[ -n $(logged_time "$@") ]]; }

# The K-th captured cell, "X Y".
captured_cell() { capture_order | cut -d, -f "$1"; }

# Whether a cell of the board that blinked yellow shows the computer's red die since.
computer_placed() {
  awk '$2 == "cell" && $5 == "yellow" { blinked[$3 " " $4] = 1 }
    $2 == "cell" && $5 == "red" && blinked[$3 " " $4] { found = 1 } END { exit !found }' \
    "$watch_log"
}

# The program on the prepared capture, its window found, its computer answering at once.
prepare_capture() {
  write_capture_game 0
  start_morva_and_find_grid "$program"
}

# Starts the watch logging into $work/NAME.log, clicks the capturing cell and returns once
# the third captured die shows.
start_capture() {
  start_frame_watch "$work/$1.log"
  # shellcheck disable=SC2046
  watch_do click $(cell_middle "$capture_cell_x" "$capture_cell_y")
  # shellcheck disable=SC2046
  wait_for 30 logged cell $(captured_cell 3) white || fail "$1: the click turned no dice"
}

# Covers the empty cells (12, 12) to (17, 17) with a window of the watch's and uncovers them.
cover_empty_cells() {
  watch_do cover $((grid_x + 1 + 33 * 12)) $((grid_y + 1 + 33 * 12)) $((33 * 6 - 1)) $((33 * 6 - 1))
}

# shellcheck disable=SC2207
last_die=($(captured_cell "$capture_count"))
captures_ended() { logged cell "${last_die[@]}" white; }

# Opens the ｵﾌﾟｼｮﾝ drop-down by Alt+O and closes it by Escape: sets DROP_X and DROP_Y, its
# corner, which stands just below its item, where the item can be clicked.
find_dropdown() {
  xdotool key alt+o
  wait_for 30 window_count_is 2 || fail "alt+o opened no drop-down"
  local dropdown
  dropdown=$(visible_windows | grep -vx "$window")
  eval "$(xdotool getwindowgeometry --shell "$dropdown" | sed 's/^/DROP_/')"
  xdotool key Escape
  wait_for 30 window_count_is 1 || fail "Escape did not close the drop-down"
}
