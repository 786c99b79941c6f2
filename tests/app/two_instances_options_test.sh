#!/usr/bin/env bash
# two_instances_options_test.sh: two copies of the built morva at once on one options
# folder, each changing a different option through its own window — one in the 詳細設定
# dialog, the other the zoom by key — and exiting in either order: options.ini keeps both
# choices, neither window's save undoing the other's.
# Usage: two_instances_options_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

here=$(dirname "$0")
source "$here/x_test_helpers.sh" "$@" instances_options
source "$here/instances_helpers.sh"

# Large enough for a 12 x 12 board at zoom 2.
start_private_x 1920x1440x24
options="$XDG_CONFIG_HOME/morva/options.ini"

# Both copies show their board, the options file as the round begins.
start_both() {
  write_shared_ini
  mkdir -p "$XDG_CONFIG_HOME/morva"
  printf '[Play]\nFastAnimation=true\n' >"$options"
  start_instance a
  start_instance b
  wait_for 30 instance_window_count_is "$pid_a" 1 || fail "the first copy showed no board"
  wait_for 30 instance_window_count_is "$pid_b" 1 || fail "the second copy showed no board"
}

option_is() { grep -qx "$1" "$options" 2>/dev/null; }

# Copy $1 opens 詳細設定 by Alt+O and P, ticks the check box $2 tab stops from the first and
# takes it with Return; options.ini must then hold key $3 on.
tick_in_dialog() {
  local pid=$1 tabs=$2 key=$3 dialog tab
  xdotool windowfocus --sync "$(instance_windows "$pid" | head -n 1)"
  xdotool key alt+o
  wait_for 30 instance_window_count_is "$pid" 2 || fail "alt+o opened no drop-down in copy $pid"
  xdotool key p
  dialog_open() {
    instance_window_count_is "$pid" 2 &&
      instance_windows "$pid" | xargs -n 1 xdotool getwindowname | grep -qx '詳細設定'
  }
  wait_for 30 dialog_open || fail "p in the drop-down opened no 詳細設定 dialog in copy $pid"
  dialog=$(instance_windows "$pid" | tail -n 1)
  xdotool windowfocus --sync "$dialog"
  for ((tab = 0; tab < tabs; tab++)); do xdotool key Tab; done
  xdotool key space Return
  wait_for 30 instance_window_count_is "$pid" 1 || fail "Return did not close 詳細設定"
  wait_for 30 option_is "$key=true" || fail "the dialog's $key was not kept: $(cat "$options")"
}

# Copy $1 zooms in by key to zoom 2; options.ini must then hold it.
zoom_in() {
  local pid=$1 board
  board=$(instance_windows "$pid" | head -n 1)
  xdotool windowfocus --sync "$board"
  xdotool key ctrl+plus
  zoomed() {
    client_geometry "$board"
    ((WIDTH == 552 * 2 + 4))
  }
  wait_for 30 zoomed || fail "ctrl+plus did not zoom copy $pid: ${WIDTH} wide"
  wait_for 30 option_is "Zoom=2" || fail "the zoom was not kept: $(cat "$options")"
}

both_kept() {
  if ! option_is "$1=true" || ! option_is "Zoom=2" || ! option_is "FastAnimation=true"; then
    fail "$2: options.ini lost a window's choice: $(cat "$options")"
  fi
}

# The dialog's choice first, then the other copy's zoom; the first to change exits first.
start_both
tick_in_dialog "$pid_a" 0 ShowAcceptedCells
zoom_in "$pid_b"
import -window root "$shots/instances_options_changed.png"
both_kept ShowAcceptedCells "after both changes"
quit_instance "$pid_a"
quit_instance "$pid_b"
both_kept ShowAcceptedCells "the first to change exiting first"

# The zoom first, then the other copy's dialog; the first to change exits last.
start_both
zoom_in "$pid_a"
tick_in_dialog "$pid_b" 1 ShowCapturePreview
both_kept ShowCapturePreview "after both changes"
quit_instance "$pid_b"
quit_instance "$pid_a"
both_kept ShowCapturePreview "the first to change exiting last"

echo "PASS: two copies' options both kept, whichever changed or exited first; screenshots in $shots"
