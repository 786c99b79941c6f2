#!/usr/bin/env bash
# main_paths_test.sh: the built morva's main paths on a real desktop, X or Wayland alike —
# it starts, a key and a click each place a die on their cell, every zoom step keeps the
# whole window and board on the screen, a dialog opens and closes, the verdict box comes
# at a game's end, and Alt+X ends it with the records kept. On Wayland it also counts the
# window's surface commits while 30 captured dice turn: each step must reach the
# compositor on its own.
# Usage: main_paths_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY x
#        main_paths_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY wayland SCALE POINTER
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
backend=$3
prefix="paths_${backend}${4:+_$4}"
source "$here/x_test_helpers.sh" "$1" "$2" "$prefix"
source "$here/session_helpers.sh"
source "$here/instances_helpers.sh"
source "$here/capture_helpers.sh"
cells=12

if [[ $backend == wayland ]]; then
  missing=()
  for tool in sway swaymsg grim wtype jq; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [[ -x "${5:-}" ]] || missing+=("morva-wayland-pointer (built with libwayland-dev)")
  plugins="$(dirname "$(ldd "$program" | awk '/libQt6Core/ { print $3 }')")/qt6/plugins/platforms"
  compgen -G "$plugins/libqwayland-*.so" >/dev/null || missing+=("Qt's Wayland plugin")
  if ((${#missing[@]} > 0)); then
    echo "SKIP: no Wayland session to test on, missing: ${missing[*]} (scripts/setup installs them)"
    exit 0
  fi
fi
start_session "$backend" "${4:-}" "${5:-}"

# The box "WIDTH HEIGHT X Y" around the pixels of colour $2 within the rectangle W H X Y of
# picture $1, relative to the rectangle; nothing when there are none. FUZZ, when given,
# takes in colours that near: a picture the compositor shrinks blends a thin line.
colour_box() {
  convert "$1" -crop "${3}x${4}+${5}+${6}" +repage -fuzz "${7:-0}%" -fill black +opaque "$2" \
    -fill white -opaque "$2" -trim -format '%w %h %X %Y %[fx:mean]' info: 2>/dev/null |
    awk '$5 > 0 { sub(/^\+/, "", $3); sub(/^\+/, "", $4); print $1, $2, $3 + 0, $4 + 0 }'
}

# The board's grid within the main window's inside in a screenshot, the box of its pure
# green. Sets grid_x, grid_y and step, the screen pixels of one picture pixel.
measure_grid() {
  main_window || return 1
  local box
  box=$(colour_box "$1" '#00FF00' "$WIDTH" "$HEIGHT" "$X" "$Y" 25)
  [[ -n "$box" ]] || return 1
  read -r box_width box_height x0 y0 <<<"$box"
  # A window being shown anew may not have its board painted yet.
  ((box_width > 150 && box_width - box_height <= 2 && box_height - box_width <= 2)) || return 1
  grid_x=$((X + x0))
  grid_y=$((Y + y0))
  # The grid of N x N cells is N x 33 + 1 picture pixels wide.
  step=$(awk -v w="$box_width" -v n="$cells" 'BEGIN { printf "%.4f", w / (33 * n + 1) }')
}
# The screen point of picture pixel (DX, DY) of cell (CX, CY): sets px and py.
cell_point() {
  px=$(awk -v g="$grid_x" -v s="$step" -v c="$1" -v d="$3" 'BEGIN { print int(g + s * (1 + 33 * c + d)) }')
  py=$(awk -v g="$grid_y" -v s="$step" -v c="$2" -v d="$4" 'BEGIN { print int(g + s * (1 + 33 * c + d)) }')
}
# Whether cell (CX, CY) of a screenshot shows a die: its image's middle is neither the
# board's green nor a mark.
cell_has_die() {
  cell_point "$2" "$3" 12 12
  local colour
  colour=$(pixel "$1" "$px" "$py")
  [[ $colour != "#005000" && $colour != "#00C8FF" && $colour != "#FFFF00" ]]
}
# Whether the whole main window, frame and all, lies on the screen.
window_whole() {
  main_window && ((OUTER_X >= 0 && OUTER_Y >= 0 && OUTER_RIGHT <= SCREEN_WIDTH &&
    OUTER_BOTTOM <= SCREEN_HEIGHT))
}
# Whether the whole grid shows inside the main window: its last line too.
grid_whole() {
  take_shot "$work/now.png" && measure_grid "$work/now.png" &&
    awk -v g="$grid_x" -v s="$step" -v x="$X" -v w="$WIDTH" -v gy="$grid_y" -v y="$Y" -v h="$HEIGHT" \
      'BEGIN { exit !(g + 397 * s <= x + w + 1 && gy + 397 * s <= y + h + 1) }'
}
# The widths of the grid's vertical lines along the middle of the first row of cells.
line_widths() {
  cell_point 0 0 0 16
  convert "$1" -crop "$((WIDTH - grid_x + X))x1+${grid_x}+${py}" +repage -depth 8 txt:- |
    awk -F'[,: ]+' '/#00FF00/ { if ($1 == last + 1) run++; else { if (run) print run; run = 1 }
      last = $1 } END { if (run) print run }' | sort -u | tr '\n' ' '
}

# An empty 12 x 12 free-style board with the human first; the marks of the cells that
# take the next die show.
write_board() {
  cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=0
NextDiceTurn=2
StartType=1
GameStart=0
WaitTime=0
INI
  mkdir -p "$XDG_CONFIG_HOME/morva"
  printf '[Play]\nShowAcceptedCells=true\nFastAnimation=true\n' >"$XDG_CONFIG_HOME/morva/options.ini"
}
write_board
start_program
wait_for 30 window_count_is 1 || fail "no window appeared; log: $(cat "$work/morva.log")"
started() { take_shot "$work/start.png" && measure_grid "$work/start.png"; }
wait_for 30 started || fail "no board grid on the screen"
window_whole || fail "the window is not whole on the screen: $OUTER_X,$OUTER_Y to $OUTER_RIGHT,$OUTER_BOTTOM"
cp "$work/start.png" "$shots/${prefix}_start.png"
widths=$(line_widths "$work/start.png")
# At a whole scale every grid line is as wide as one picture pixel on the screen.
if [[ $scale != *.* ]]; then
  [[ $widths == "$scale " ]] || fail "at scale $scale the grid lines are ${widths}pixels wide"
fi
zoom_step=$step

# A key places: Return puts the die on the cursor's cell, the middle one, (6, 6).
press Return
key_placed() { take_shot "$work/now.png" && cell_has_die "$work/now.png" 6 6; }
wait_for 30 key_placed || fail "Return placed no die on (6, 6)"
# The pixels of the rectangle W H X Y of a picture that show dice: neither the board's
# green, its grid, a mark nor yellow.
die_pixels() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill '#FF00FF' -opaque '#005000' \
    -opaque '#00FF00' -opaque '#00C8FF' -opaque '#FFFF00' -fill white +opaque '#FF00FF' \
    -fill black -opaque '#FF00FF' -format '%[fx:int(mean*w*h+0.5)]' info:
}
cell_point 6 6 0 0
die_size=$(awk -v s="$step" 'BEGIN { print int(32 * s) }')
one_die=$(die_pixels "$work/now.png" "$die_size" "$die_size" "$px" "$py")
# The marks show where the next die may go once the computer has answered beside it.
board_size=$(awk -v s="$step" 'BEGIN { print int(397 * s) }')
answered() {
  take_shot "$work/now.png"
  (($(die_pixels "$work/now.png" "$board_size" "$board_size" "$grid_x" "$grid_y") >= 2 * one_die - one_die / 20))
}
wait_for 30 answered || fail "the computer did not answer the die placed by key"

# A click places: on the first cell that shows a mark, once the computer has answered.
marked_cell() {
  local size box
  size=$(awk -v s="$step" 'BEGIN { print int(397 * s) }')
  # The top row of marks first, then the first mark in it.
  box=$(colour_box "$work/now.png" '#00C8FF' "$size" "$size" "$grid_x" "$grid_y")
  [[ -n "$box" ]] || return 1
  read -r _ _ _ my <<<"$box"
  mx=$(convert "$work/now.png" -crop "${size}x1+${grid_x}+$((grid_y + my))" +repage -depth 8 \
    txt:- | awk -F'[,: ]+' '/#00C8FF/ { print $1; exit }')
  [[ -n "$mx" ]] || return 1
  mark_x=$(awk -v v="$mx" -v s="$step" 'BEGIN { print int((v / s - 1) / 33) }')
  mark_y=$(awk -v v="$my" -v s="$step" 'BEGIN { print int((v / s - 1) / 33) }')
}
marked_cell || fail "no mark shows after the computer's answer"
cell_point "$mark_x" "$mark_y" 16 16
click_at "$px" "$py"
click_placed() { take_shot "$work/now.png" && cell_has_die "$work/now.png" "$mark_x" "$mark_y"; }
wait_for 30 click_placed || fail "the click on ($mark_x, $mark_y) placed no die there"
cp "$work/now.png" "$shots/${prefix}_played.png"

# Each zoom step: the window whole on the screen and the whole board in it. What each key
# does: unscaled, the screen holds zoom 2 but not 3; scaled (Qt draws at twice, the zoom
# that follows the screen is 2), 3 is the largest. A key that changes nothing is checked
# at once; the next key's change comes after it.
if [[ $scale == 1 ]]; then
  steps=(ctrl+equal:grows ctrl+equal:same ctrl+minus:shrinks ctrl+minus:same ctrl+0:same)
else
  steps=(ctrl+equal:grows ctrl+equal:same ctrl+minus:shrinks ctrl+minus:shrinks ctrl+0:grows)
fi
for entry in "${steps[@]}"; do
  key=${entry%:*}
  main_window
  before=$((WIDTH * HEIGHT))
  press "$key"
  changed() {
    main_window || return 1
    case ${entry#*:} in
    grows) ((WIDTH * HEIGHT > before)) ;;
    shrinks) ((WIDTH * HEIGHT < before)) ;;
    same) ((WIDTH * HEIGHT == before)) ;;
    esac
  }
  wait_for 30 changed || fail "$key: the window did not do what it should (${entry#*:})"
  settled() { grid_whole && window_whole; }
  wait_for 30 settled || fail "after $key the window or board is not whole on the screen:" \
    "$OUTER_X,$OUTER_Y to $OUTER_RIGHT,$OUTER_BOTTOM of ${SCREEN_WIDTH}x$SCREEN_HEIGHT"
  cp "$work/now.png" "$shots/${prefix}_zoom_${key}_${entry#*:}.png"
  echo "$key: inside ${WIDTH}x${HEIGHT} at $X,$Y, frame to $OUTER_RIGHT,$OUTER_BOTTOM;" \
    "$step screen pixels a picture pixel"
done
(($(awk -v a="$step" -v b="$zoom_step" 'BEGIN { print (a == b) }'))) ||
  fail "ctrl+0 did not bring back the zoom of the start: $step, not $zoom_step"

# A dialog: the settings, closed by Escape.
press alt+s
wait_for 30 window_count_is 2 || fail "alt+s opened no dialog"
take_shot "$shots/${prefix}_dialog.png"
press Escape
wait_for 30 window_count_is 1 || fail "Escape did not close the dialog"

# Alt+X ends it; the records were written beside it.
press alt+x
ended() { ! kill -0 "$morva_pid" 2>/dev/null; }
wait_for 30 ended || fail "alt+x did not end the program"
status=0
wait "$morva_pid" || status=$?
morva_pid=""
((status == 0)) || fail "morva exited with $status; log: $(cat "$work/morva.log")"
grep -qx 'Versus=0' "$work/MORVA.INI" || fail "MORVA.INI holds no records: $(cat "$work/MORVA.INI")"

# The verdict: a kept game one cell from the end, which the computer fills at once.
write_shared_ini
write_near_end_game "$XDG_CONFIG_HOME/morva" 100
start_program
wait_for 60 window_count_is 2 || fail "no verdict box at the game's end; log: $(cat "$work/morva.log")"
take_shot "$shots/${prefix}_verdict.png"
press Return
wait_for 30 window_count_is 1 || fail "Return did not close the verdict box"
press alt+x
wait_for 30 ended || fail "alt+x did not end the program after the verdict"
wait "$morva_pid" || fail "morva exited with an error after the verdict"
morva_pid=""
grep -qx 'Versus=1' "$work/MORVA.INI" || fail "the finished game is not in the records: $(cat "$work/MORVA.INI")"
grep -qx 'Win=1' "$work/MORVA.INI" || fail "the human's win is not in the records"

# On Wayland, each step of a capture reaches the compositor before the next one starts:
# the window's surface is committed at least once for the placed die and once for each of
# the 30 captured dice, from the click on.
commits=""
if [[ $session == wayland ]]; then
  cells=20
  write_capture_game 0
  session_owner "$work"
  cp "$program" "$work/morva"
  (cd "$work" && WAYLAND_DEBUG=1 exec "${as_session[@]}" ./morva >"$work/morva.log" 2>&1) &
  morva_pid=$!
  wait_for 30 window_count_is 1 || fail "no window on the capture's game"
  wait_for 30 started || fail "no board grid on the capture's game"
  cell_point 10 10 16 16
  click_at "$px" "$py"
  last_turned() {
    take_shot "$work/now.png"
    cell_point 10 17 3 3
    [[ $(pixel "$work/now.png" "$px" "$py") != "#FF0000" ]]
  }
  wait_for 60 last_turned || fail "the last captured die never turned"
  cp "$work/now.png" "$shots/${prefix}_captured.png"
  press alt+x
  wait_for 30 ended || fail "alt+x did not end the program after the capture"
  wait "$morva_pid" || true
  morva_pid=""
  # The surface committed most often after the press is the main window's.
  commits=$(awk '/wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, [0-9]+, 1\)/ { on = 1 }
    on && /-> wl_surface@[0-9]+\.commit\(\)/ { match($0, /wl_surface@[0-9]+/); n[substr($0, RSTART, RLENGTH)]++ }
    END { for (s in n) if (n[s] > most) most = n[s]; print most + 0 }' "$work/morva.log")
  ((commits >= 31)) || fail "only $commits commits of the window while 30 captured dice turned"
fi

echo "PASS [$backend${4:+ at scale $4}]: started whole, a key and a click placed, every zoom" \
  "step whole on the screen, grid lines ${widths}wide, dialog, verdict, records kept${commits:+, $commits commits of the window from the capturing click to the exit}; screenshots in $shots"
