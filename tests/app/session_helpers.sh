# session_helpers.sh: one desktop for a real-window test, X or Wayland, behind the same
# commands, so that a test drives the program alike on both. Sourced after
# x_test_helpers.sh. Everything is in the screenshot's pixels (the output's device pixels).
#
#   start_session x                       a private X server under openbox
#   start_session wayland SCALE POINTER   headless sway at that output scale, the program
#                                         on it natively; POINTER is morva-wayland-pointer
#
# Then: take_shot FILE, click_at X Y, press KEY... (xdotool's names: alt+x, ctrl+equal,
# Return), program_window_count, main_window (sets X Y WIDTH HEIGHT of the main window's
# inside, and OUTER_X OUTER_Y OUTER_RIGHT OUTER_BOTTOM of it with its frame), and
# SCREEN_WIDTH SCREEN_HEIGHT. The Wayland session runs as nobody when the test runs as
# root: a compositor refuses to run as root, and the program then runs as the same user.

# The output's logical size: 1280 x 1024, as the X tests' screen.
session_width=1280
session_height=1024

start_session() {
  session=$1
  if [[ $session == x ]]; then
    start_private_x "${session_width}x${session_height}x24"
    openbox >"$work/openbox.log" 2>&1 &
    helper_pids+=($!)
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for 30 wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"
    scale=1
  else
    start_sway "$2" "$3"
  fi
  SCREEN_WIDTH=$(awk -v w=$session_width -v s="$scale" 'BEGIN { print int(w * s + 0.5) }')
  SCREEN_HEIGHT=$(awk -v h=$session_height -v s="$scale" 'BEGIN { print int(h * s + 0.5) }')
}

# The command prefix that runs a program as the Wayland session's user, and hands that
# user the files given.
as_session=()
session_owner() {
  if [[ $(id -u) -eq 0 ]]; then chown -R 65534:65534 "$@"; fi
}

start_sway() {
  scale=$1
  local pointer=$2
  if [[ $(id -u) -eq 0 ]]; then as_session=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
  unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY
  export XDG_CONFIG_HOME="$work/config"
  export XDG_DATA_HOME="$work/data"
  export XDG_RUNTIME_DIR="$work/runtime"
  export XDG_SESSION_TYPE=wayland
  # As under X: leaks inside system libraries must not fail a sanitizer build's exit; full
  # stacks let the suppressions find the Wayland libraries under a plugin's frames.
  if [[ ${LSAN_OPTIONS:-} != *lsan_system_libraries.supp* ]]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system_libraries.supp"
  fi
  export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # As a desktop that stacks windows: the program's windows float, centred when shown. No
  # key repeats: a loaded machine may hold a key between wtype's press and release long
  # enough for the program to see it twice.
  local device_width device_height
  device_width=$(awk -v w=$session_width -v s="$scale" 'BEGIN { print int(w * s + 0.5) }')
  device_height=$(awk -v h=$session_height -v s="$scale" 'BEGIN { print int(h * s + 0.5) }')
  cat >"$work/sway.config" <<CONFIG
output HEADLESS-1 mode ${device_width}x${device_height} scale $scale
for_window [app_id="morva"] floating enable
input type:keyboard repeat_rate 0
CONFIG
  chmod 755 "$work"
  session_owner "$XDG_RUNTIME_DIR" "$work/sway.config"
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_session[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
  helper_pids+=($!)
  sway_ready() { compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null; }
  wait_for 30 sway_ready || fail "sway did not start: $(tail -n 5 "$work/sway.log")"
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -n 1)")
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -n 1)
  export WAYLAND_DISPLAY SWAYSOCK
  output_ready() { "${as_session[@]}" swaymsg -t get_outputs 2>/dev/null | grep -q '"scale"'; }
  wait_for 30 output_ready || fail "sway has no output: $(tail -n 5 "$work/sway.log")"
  # A keyboard for the whole run: each wtype brings its own, and a seat whose only
  # keyboard comes and goes would take the keys away from the program between presses.
  "${as_session[@]}" wtype -s 86400000 -k Shift_L &
  helper_pids+=($!)
  mkfifo "$work/pointer.in"
  session_owner "$work/pointer.in"
  "${as_session[@]}" "$pointer" $session_width $session_height <"$work/pointer.in" \
    >"$work/pointer.log" 2>&1 &
  helper_pids+=($!)
  exec {to_pointer}>"$work/pointer.in"
  pointer_ready() { grep -q '^ready' "$work/pointer.log"; }
  wait_for 30 pointer_ready || fail "no virtual pointer: $(cat "$work/pointer.log")"
  keyboard_ready() { "${as_session[@]}" swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }
  wait_for 30 keyboard_ready || fail "no virtual keyboard in sway's seat"
}

# Starts a copy of the program in $work, where its MORVA.INI lives, on the session.
start_program() {
  cp "$program" "$work/morva"
  if [[ $session == wayland ]]; then session_owner "$work"; fi
  (cd "$work" && exec "${as_session[@]}" ./morva "$@" >"$work/morva.log" 2>&1) &
  morva_pid=$!
}

take_shot() {
  if [[ $session == x ]]; then
    import -window root "$1"
  else
    "${as_session[@]}" grim - >"$1"
  fi
}

# Pointer commands to the virtual pointer, each waited for until the compositor has it.
pointer_do() {
  local before
  before=$(grep -c '^done' "$work/pointer.log" || true)
  echo "$*" >&"$to_pointer"
  pointer_took() { (($(grep -c '^done' "$work/pointer.log" || true) > before)); }
  wait_for 30 pointer_took || fail "the virtual pointer did not take '$*'"
}

# Device pixels to the output's logical pixels.
logical() { awk -v v="$1" -v s="$scale" 'BEGIN { print int(v / s) }'; }

click_at() {
  if [[ $session == x ]]; then
    xdotool mousemove "$1" "$2" click 1
  else
    pointer_do move "$(logical "$1")" "$(logical "$2")"
    pointer_do click
  fi
}

# Keys by xdotool's names, one after the other.
press() {
  if [[ $session == x ]]; then
    xdotool key --delay 40 "$@"
    return
  fi
  local key words modifier
  for key in "$@"; do
    IFS=+ read -ra words <<<"$key"
    local arguments=()
    for modifier in "${words[@]:0:${#words[@]}-1}"; do arguments+=(-M "$modifier"); done
    arguments+=(-k "${words[-1]}")
    for modifier in "${words[@]:0:${#words[@]}-1}"; do arguments+=(-m "$modifier"); done
    "${as_session[@]}" wtype "${arguments[@]}"
  done
}

# The program's windows on the screen, one line each: X Y WIDTH HEIGHT of the inside and
# the frame's left, top, right and bottom edges, in device pixels, the largest first.
program_windows() {
  if [[ $session == x ]]; then
    local id
    for id in $(xdotool search --onlyvisible --pid "$morva_pid" 2>/dev/null); do
      local extents
      extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
      IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
      client_geometry "$id"
      echo "$X $Y $WIDTH $HEIGHT $((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom))"
    done | sort -k3,3nr -k4,4nr
  else
    "${as_session[@]}" swaymsg -t get_tree | jq -r --argjson s "$scale" \
      '.. | objects | select(.app_id == "morva" and .visible == true) |
       [ ((.rect.x + .window_rect.x) * $s), ((.rect.y + .window_rect.y) * $s),
         (.window_rect.width * $s), (.window_rect.height * $s),
         (.rect.x * $s), ((.rect.y - .deco_rect.height) * $s),
         ((.rect.x + .rect.width) * $s), ((.rect.y + .rect.height) * $s) ] |
       map(. + 0.5 | floor) | @sh' | sort -k3,3nr -k4,4nr
  fi
}

program_window_count() { program_windows | wc -l; }
window_count_is() { [[ $(program_window_count) -eq $1 ]]; }

main_window() {
  read -r X Y WIDTH HEIGHT OUTER_X OUTER_Y OUTER_RIGHT OUTER_BOTTOM < <(program_windows | head -n 1)
  [[ -n "${OUTER_BOTTOM:-}" ]]
}

# A failure leaves a screenshot of the Wayland session too.
fail() {
  echo "FAIL: $*" >&2
  if [[ ${session:-} == wayland ]]; then
    take_shot "$shots/morva_failure.png" 2>/dev/null || true
    tail -n 5 "$work/sway.log" >&2 || true
  elif [[ -n "${DISPLAY:-}" ]]; then
    import -window root "$shots/morva_failure.png" 2>/dev/null || true
  fi
  exit 1
}
