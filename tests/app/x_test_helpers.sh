# x_test_helpers.sh: what the real-window tests share — a private X server, polling,
# failing with a screenshot, pixels and grid lines read from screenshots. Sourced by a
# test with its own arguments, MORVA_EXECUTABLE SCREENSHOT_DIRECTORY, and the prefix of its
# screenshots; sets `program`, `shots` and `work` (a scratch folder removed at exit).

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots/$3"_*.png
work=$(mktemp -d)

xvfb_pid=""
morva_pid=""
helper_pids=()

# Ends what the test started and waits for it.
stop_process() {
  [[ -n "$1" ]] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

cleanup() {
  stop_process "$morva_pid"
  for pid in "${helper_pids[@]}"; do stop_process "$pid"; done
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$xvfb_pid" ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "the X server has ended: $(cat "$work/xvfb.log" 2>/dev/null)" >&2
  fi
  [[ -n "${DISPLAY:-}" ]] && import -window root "$shots/morva_failure.png" 2>/dev/null || true
  exit 1
}

# Polls a condition until it holds or the given seconds have passed, however long each
# look takes on a busy machine.
wait_for() {
  local deadline=$(($(microseconds_now) + $1 * 1000000))
  shift
  until "$@"; do
    (($(microseconds_now) < deadline)) || return 1
    sleep 0.1
  done
}
# Some locales write the clock's fraction with a comma.
microseconds_now() { echo "${EPOCHREALTIME//[.,]/}"; }

# A private server even when a display exists: the tests press keys and must not send
# them to someone's desktop. Xvfb picks a free display number and reports it when ready.
# By default an X server resets when its last client leaves, and the reset drops every
# connection that has not finished its set-up: a poll (xdpyinfo, xdotool) that comes and
# goes while the program is still setting up its first connection would end the program
# with "cannot open the X display". -noreset keeps the server as it is between clients.
start_private_x() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 30 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 30 xdpyinfo >/dev/null 2>&1 ||
    fail "the X server on $DISPLAY takes no connection: $(cat "$work/xvfb.log")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  # The program's options file and its history of games go to the scratch folder, not the
  # user's.
  export XDG_CONFIG_HOME="$work/config"
  export XDG_DATA_HOME="$work/data"
  # In a sanitizer build, leaks inside system libraries must not fail the program's exit;
  # the asan test preset names the file already, a test started by hand does not.
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  if [[ ${LSAN_OPTIONS:-} != *lsan_system_libraries.supp* ]]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system_libraries.supp"
  fi
}

# Runs a command in folder $1 (the program, and whatever starts it) with its output in
# $work/morva.log, and sets morva_pid.
run_morva_in() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@" >"$work/morva.log" 2>&1) &
  morva_pid=$!
}

# Starts a copy of the program in $work, where its MORVA.INI lives, with the arguments
# after the program's path.
start_morva() {
  cp "$1" "$work/morva"
  shift
  run_morva_in "$work" ./morva "$@"
}

# Moves the pointer to X Y and waits until the server has it there, so that the program
# sees the move before any input sent after it. (xdotool's own --sync waits for its
# timeout when the pointer is there already.)
move_pointer() {
  xdotool mousemove "$1" "$2"
  pointer_at() { [[ $(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ') == "X=$1 Y=$2 " ]]; }
  wait_for 30 pointer_at "$1" "$2" || fail "the pointer did not come to $1, $2"
}

visible_windows() { xdotool search --onlyvisible --pid "$morva_pid" 2>/dev/null || true; }
window_count_is() { [[ $(visible_windows | wc -l) -eq $1 ]]; }

# The colour of one pixel of a picture, as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }

# How many pixels of the rectangle W H X Y of a picture show dice: neither the board's
# background, its grid nor yellow (a blinking cell, the hover frame).
dice_pixels() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill '#FF00FF' -opaque '#005000' \
    -opaque '#00FF00' -opaque '#FFFF00' -fill white +opaque '#FF00FF' -fill black \
    -opaque '#FF00FF' -format '%[fx:int(mean*w*h+0.5)]' info:
}

# How many rows (or columns, with "columns") of the rectangle W H X Y of a picture are
# mostly the grid's pure green: each grid line is one such row per zoomed pixel.
grid_lines() {
  local picture=$1 width=$2 height=$3 x=$4 y=$5 across=${6:-rows} scale
  if [[ $across == columns ]]; then scale="${width}x1!"; else scale="1x${height}!"; fi
  convert "$picture" -crop "${width}x${height}+${x}+${y}" +repage -fill black +opaque '#00FF00' \
    -fill white -opaque '#00FF00' -colorspace gray -scale "$scale" -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 + 0 > 100 { n++ } END { print n + 0 }'
}

# The inside of a window, in root coordinates: sets X, Y, WIDTH and HEIGHT.
client_geometry() {
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "X=" $4 }
    /Absolute upper-left Y/ { print "Y=" $4 } /Width:/ { print "WIDTH=" $2 }
    /Height:/ { print "HEIGHT=" $2 }')"
}

# Whether the client of window $1 shows N grid lines each way on the screen: sets X, Y,
# WIDTH and HEIGHT, and leaves the screenshot in $work/shot.png.
grid_shows() {
  client_geometry "$1"
  import -window root "$work/shot.png"
  [[ $(grid_lines "$work/shot.png" "$WIDTH" "$HEIGHT" "$X" "$Y") -eq $2 &&
    $(grid_lines "$work/shot.png" "$WIDTH" "$HEIGHT" "$X" "$Y" columns) -eq $2 ]]
}

# The top-left corner of the board's grid, the first pure green pixel within the rectangle
# W H X Y of a picture: sets grid_x and grid_y in root coordinates, or fails the poll.
find_grid_corner() {
  local corner
  corner=$(convert "$1" -crop "${2}x${3}+${4}+${5}" -depth 8 txt:- | grep -m 1 '#00FF00' |
    cut -d: -f1)
  [[ -n "$corner" ]] || return 1
  grid_x=$(($4 + ${corner%,*}))
  grid_y=$(($5 + ${corner#*,}))
}

# Clicks cell (3, 3) of the grid at (grid_x, grid_y) shown at a zoom (33 pixels a cell, its
# image one pixel inside the grid, each pixel zoom screen pixels) and waits until a die
# shows there; sets cell_x and cell_y, the corner of the cell's image, and one_die, the
# pixels of that die alone (the computer's answer may already show beside it).
place_die_on_cell_3_3() {
  local zoom=$1 screen=$2
  cell_x=$((grid_x + zoom * (1 + 33 * 3)))
  cell_y=$((grid_y + zoom * (1 + 33 * 3)))
  probe=$((3 * zoom))
  [[ $(pixel "$screen" $((cell_x + probe)) $((cell_y + probe))) == "#005000" ]] ||
    fail "cell (3, 3) is not empty"
  xdotool mousemove $((cell_x + 16 * zoom)) $((cell_y + 16 * zoom)) click 1
  die_placed() {
    import -window root "$work/now.png"
    [[ $(pixel "$work/now.png" $((cell_x + probe)) $((cell_y + probe))) != "#005000" ]]
  }
  wait_for 30 die_placed || fail "the click on cell (3, 3) at zoom $zoom placed no die there"
  one_die=$(dice_pixels "$work/now.png" $((32 * zoom)) $((32 * zoom)) "$cell_x" "$cell_y")
  ((one_die > 500 * zoom * zoom)) || fail "the human's die shows only $one_die pixels"
}

# Whether the board of N x N cells at a zoom shows a second die beside the one on cell
# (3, 3), a blinking cell not counted; leaves the screenshot in $work/now.png.
computer_answered() {
  local size=$(($2 * (33 * $1 + 1)))
  import -window root "$work/now.png"
  (($(dice_pixels "$work/now.png" "$size" "$size" "$grid_x" "$grid_y") >= 2 * one_die - 20))
}

# The user time of each of the program's windows, which Qt sets for every key press its
# event loop takes in.
user_times() {
  local id
  for id in $(xdotool search --pid "$morva_pid" 2>/dev/null); do
    echo "$id $(xprop -id "$id" _NET_WM_USER_TIME 2>/dev/null)"
  done
}

# Presses Shift, which changes nothing, and waits until the program has taken it in: by
# then it has handled every input sent before.
input_handled() {
  local before
  before=$(user_times)
  xdotool key shift
  user_time_changed() { [[ $(user_times) != "$before" ]]; }
  wait_for 30 user_time_changed
}

# The options dialog by its keys: Alt+O, then P in the drop-down.
open_options_dialog() {
  xdotool key alt+o
  wait_for 30 window_count_is 2 || fail "alt+o opened no drop-down"
  xdotool key p
  dialog_open() {
    window_count_is 2 && visible_windows | xargs -n 1 xdotool getwindowname | grep -qx '詳細設定'
  }
  wait_for 30 dialog_open || fail "p in the drop-down opened no 詳細設定 dialog"
}

# Alt+X, and the program must end on it with status 0.
quit_by_alt_x() {
  xdotool key alt+x
  exited() { ! kill -0 "$morva_pid" 2>/dev/null; }
  wait_for 20 exited || fail "alt+x did not end the program on the first press"
  local status=0
  wait "$morva_pid" || status=$?
  morva_pid=""
  ((status == 0)) || fail "morva exited with $status; log: $(cat "$work/morva.log")"
}

# Starts the program, with any arguments, and finds its board: sets window, X and Y (the window's corner),
# and grid_x and grid_y.
start_morva_and_find_grid() {
  start_morva "$@"
  wait_for 20 window_count_is 1 || fail "no window appeared; log: $(cat "$work/morva.log")"
  window=$(visible_windows)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  find_grid() {
    import -window root "$work/start.png"
    find_grid_corner "$work/start.png" 200 200 $((X + 120)) "$Y"
  }
  wait_for 30 find_grid || fail "no board grid on the screen"
}
