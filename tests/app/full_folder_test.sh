#!/usr/bin/env bash
# full_folder_test.sh: the built morva with the keep option on where nothing more can be
# written: as root a full tmpfs of its own (a private mount), otherwise folders it may not
# write. The kept game after the first paint, an option changed in the dialog and the
# records at exit all fail; each is said once on standard error, the first two in a box
# over the window as well, and the game goes on and ends as usual.
# Usage: full_folder_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" full

start_private_x 1280x1024x24
folder="$work/full"
mkdir -p "$folder"

# The program and its options in the folder, which then takes nothing more.
fill_folder() {
  cp "$program" "$folder/morva"
  mkdir -p "$folder/config/morva"
  printf '[Play]\nKeepUnfinishedGame=true\n' >"$folder/config/morva/options.ini"
}

if [[ $(id -u) == 0 ]] && unshare -m true 2>/dev/null; then
  kind="a full tmpfs"
  size=$(($(stat -c %s "$program") + 256 * 1024))
  run_morva_in "$folder" unshare -m --propagation private bash -c '
    set -e
    mount -t tmpfs -o size='"$size"' tmpfs "$1"
    '"$(declare -f fill_folder)"'
    folder=$1 program=$2 fill_folder
    dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true
    cd "$1" && XDG_CONFIG_HOME="$1/config" exec ./morva' full "$folder" "$program"
else
  kind="folders it may not write"
  fill_folder
  chmod a-w "$folder" "$folder/config" "$folder/config/morva" "$folder/config/morva/options.ini"
  run_morva_in "$folder" env XDG_CONFIG_HOME="$folder/config" ./morva
fi

# Waits for the board and a box over it that says what could not be kept; Return closes it.
box_says() {
  wait_for 30 window_count_is 2 || fail "$kind: no box says $1; log: $(cat "$work/morva.log")"
  local box
  box=$(visible_windows | tail -n 1)
  import -window root "$shots/full_$2.png"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 30 window_count_is 1 || fail "$kind: Return did not close the box"
}
box_says "the game was not kept" game

# The first box in the options dialog is a check box: Space turns it, Return is OK.
board=$(visible_windows)
xdotool windowfocus --sync "$board"
open_options_dialog
xdotool key space Return
box_says "the options were not kept" options

xdotool windowfocus --sync "$board"
quit_by_alt_x
for what in "the unfinished game" "the options" "the records of this run"; do
  lines=$(grep -c "^morva: $what cannot be kept in " "$work/morva.log" || true)
  [[ $lines -eq 1 ]] || fail "$kind: $lines lines for $what, not one; log: $(cat "$work/morva.log")"
done
echo "PASS: with $kind the game, the options and the records were each said once; screenshots in $shots"
