#!/usr/bin/env bash
# accessibility_test.sh: the built morva read and played through the accessibility bus on
# a private X server, in a D-Bus session of its own with the AT-SPI registry inside it —
# what a screen reader hears (accessibility_probe.py). Skips where python3-pyatspi is not
# installed.
# Usage: accessibility_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY ja|en MODE [ARGUMENT]
#   MODE board SIDE: the table of SIDE x SIDE named cells and the panels
#   MODE play: a whole game by keys, every fact heard; MODE menu; MODE dialogs
set -euo pipefail

if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed"
  exit 0
fi
here=$(cd "$(dirname "$0")" && pwd)
language=$3
mode=$4
argument=${5:-}
source "$here/x_test_helpers.sh" "$1" "$2" "accessibility_${language}_$mode"

start_private_x 1280x1024x24
side=${argument:-12}
[[ $mode == board ]] || side=12
cat >"$work/MORVA.INI" <<INI
[Environ]
PanelSize=$side
ComputerLevel=0
NextDiceTurn=2
StartType=0
GameStart=0
WaitTime=0
INI
mkdir -p "$XDG_CONFIG_HOME/morva"
cat >"$XDG_CONFIG_HOME/morva/options.ini" <<'INI'
[Play]
FastAnimation=true
INI
cp "$program" "$work/morva"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
lang_arguments=()
[[ $language == en ]] && lang_arguments=(--lang en)

# Inside the private session: the accessibility bus and its registry, the game, the probe.
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
cd "$WORK"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./morva "$@" >morva.log 2>&1 &
game=$!
status=0
# The pointer over the side column, where it moves no cursor, gives the window the keys.
until window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1) &&
  [[ -n $window ]]; do
  kill -0 "$game" || exit 1
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 60)) $((Y + 400))
PYTHONPATH="$PROBE_FOLDER" /usr/bin/python3 "$PROBE_FOLDER/accessibility_probe.py" "$game" \
  $PROBE_ARGUMENTS || status=$?
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
kill "$launcher" 2>/dev/null || true
wait "$launcher" 2>/dev/null || true
exit $status
SESSION
WORK=$work PROBE_FOLDER=$here PROBE_ARGUMENTS="$language $mode $argument" \
  dbus-run-session -- bash "$work/session.sh" "${lang_arguments[@]}" 2>"$work/session.log" ||
  { cat "$work/session.log" "$work/morva.log" >&2; fail "the probe failed ($language $mode $argument)"; }
cat "$work/session.log" | grep -v -e dbus-daemon -e SpiRegistry >&2 || true
