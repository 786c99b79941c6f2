#!/usr/bin/env bash
# zoom_test.sh: the built morva without a window manager on a large private X server, its
# 12 x 12 board zoomed by key to 2 and 3 and back — the window's width and the grid's
# lines at each zoom, a zoom the screen cannot hold refused — and the zoom kept across a
# restart in the program's options file, with MORVA.INI untouched by it.
# Usage: zoom_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" zoom

start_private_x 1920x1440x24
printf '[Environ]\nPanelSize=12\n' >"$work/MORVA.INI"

# The window's width and the grid's rows and columns, each line one row per zoomed pixel.
shows_zoom() {
  local zoom=$1 window
  window=$(visible_windows)
  [[ -n "$window" ]] || return 1
  client_geometry "$window"
  ((WIDTH == 552 * zoom + 4)) || return 1
  grid_shows "$window" $((13 * zoom))
}

start_morva "$program"
wait_for 20 window_count_is 1 || fail "no window appeared; log: $(cat "$work/morva.log")"
wait_for 30 shows_zoom 1 || fail "the window does not start at zoom 1: ${WIDTH} wide"
cp "$work/shot.png" "$shots/zoom_1.png"
for zoom in 2 3; do
  xdotool key ctrl+plus
  # In the sanitizer build on a loaded machine a key has now and then had no effect; it is
  # pressed once more, and said so, before the test gives up.
  if ! wait_for 15 shows_zoom "$zoom"; then
    echo "ctrl+plus showed no zoom $zoom in 15 seconds (${WIDTH} wide); pressing it again" >&2
    xdotool key ctrl+plus
    wait_for 15 shows_zoom "$zoom" || fail "ctrl+plus did not show zoom $zoom: ${WIDTH} wide"
  fi
  cp "$work/shot.png" "$shots/zoom_$zoom.png"
done
# Four times the picture would not fit the screen, and three is the largest zoom anyway.
xdotool key ctrl+plus
input_handled || fail "the program took in no key after ctrl+plus at zoom 3"
shows_zoom 3 || fail "ctrl+plus beyond zoom 3 changed the window"

quit_by_alt_x
grep -qx 'Zoom=3' "$work/config/morva/options.ini" || fail "the zoom was not kept: $(cat "$work/config/morva/options.ini")"
grep -qi zoom "$work/MORVA.INI" && fail "the zoom went into MORVA.INI"

start_morva "$program"
wait_for 20 window_count_is 1 || fail "no window appeared at the restart"
wait_for 30 shows_zoom 3 || fail "the kept zoom 3 was not used at the restart: ${WIDTH} wide"
xdotool key ctrl+0
wait_for 30 shows_zoom 1 || fail "ctrl+0 did not go back to the screen's zoom: ${WIDTH} wide"
quit_by_alt_x
grep -qx 'Zoom=0' "$work/config/morva/options.ini" || fail "ctrl+0 was not kept"
echo "PASS: zoom 1, 2 and 3 by key, kept across a restart; screenshots in $shots"
