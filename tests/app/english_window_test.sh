#!/usr/bin/env bash
# english_window_test.sh: the built morva started with --lang en on a private X server —
# Alt+S opens the settings dialog under its English caption, its 16 x 16 button changes the
# board, Alt+H opens the English help, and the run's language is not kept in options.ini.
# Usage: english_window_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" english

start_private_x 1280x1024x24
cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
StartType=1
GameStart=0
INI
start_morva_and_find_grid "$program" --lang en
cp "$work/start.png" "$shots/english_main.png"

xdotool key alt+s
wait_for 30 window_count_is 2 || fail "alt+s opened no dialog"
english_dialog() { [[ -n $(xdotool search --onlyvisible --name '^Game Settings$' 2>/dev/null) ]]; }
wait_for 30 english_dialog || fail "the settings dialog has no English caption"
dialog=$(xdotool search --onlyvisible --name '^Game Settings$' | head -n 1)
import -window root "$shots/english_settings.png"
# The board-size buttons stand where the template puts them in either language; the
# 16 x 16 one is 230 pixels into the dialog's top row, and OK is the default button.
client_geometry "$dialog"
xdotool mousemove $((X + 230)) $((Y + 40)) click 1
xdotool key Return
wait_for 30 window_count_is 1 || fail "the settings dialog did not close"

wait_for 30 grid_shows "$window" 17 || fail "the board is not 16 x 16 after the English dialog's change"
cp "$work/shot.png" "$shots/english_16x16.png"

xdotool key alt+h
english_help() { [[ -n $(xdotool search --onlyvisible --name '^MORVA Help$' 2>/dev/null) ]]; }
wait_for 30 english_help || fail "alt+h opened no English help window"
# The page is painted: the client is mostly white paper with dark text on it.
help_painted() {
  client_geometry "$(xdotool search --onlyvisible --name '^MORVA Help$' | head -n 1)"
  import -window root "$work/help.png"
  convert "$work/help.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -colorspace gray \
    -threshold 50% -format '%[fx:mean > 0.5 && mean < 0.99]' info: | grep -qx 1
}
wait_for 30 help_painted || fail "the help window shows no page"
cp "$work/help.png" "$shots/english_help.png"
xdotool key Escape
wait_for 30 window_count_is 1 || fail "escape did not close the help window"

quit_by_alt_x
grep -q '^PanelSize=16' "$work/MORVA.INI" || fail "MORVA.INI does not keep the 16 x 16 board"
if grep -qs 'Language' "$XDG_CONFIG_HOME/morva/options.ini"; then
  fail "the language of one run was kept: $(cat "$XDG_CONFIG_HOME/morva/options.ini")"
fi
echo "PASS: English by --lang en: settings dialog, 16 x 16 board, help; screenshots in $shots"
