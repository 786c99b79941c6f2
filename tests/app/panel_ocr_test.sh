#!/usr/bin/env bash
# panel_ocr_test.sh: the built morva on a private X server, in English and in Japanese at
# zoom 1 and 2, its panels read back by tesseract: the next-die panel's two captions and,
# with the capture preview on, the words of each refusal under the pointer, each exactly
# as the catalogue gives them; and the Japanese ｵﾌﾟｼｮﾝ drop-down's Ctrl keys.
# Usage: panel_ocr_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY CATALOGUE
set -euo pipefail

catalogue=$3
source "$(dirname "$0")/x_test_helpers.sh" "$1" "$2" ocr
source "$(dirname "$0")/capture_helpers.sh"

# Room for the 20 x 20 board at zoom 2.
start_private_x 2000x1600x24

# The text of a message of the catalogue's context: its English translation, or with
# "source" its Japanese.
catalogue_text() {
  local context=$1 source=$2 which=${3:-translation}
  awk -v context="$context" -v source="$source" -v which="$which" '
    function text(line) {
      sub(/^[^>]*>/, "", line); sub(/<\/[a-z]+>.*$/, "", line)
      gsub(/&lt;/, "<", line); gsub(/&gt;/, ">", line); gsub(/&amp;/, "\\&", line)
      return line
    }
    /<name>/ { name = text($0) }
    name == context && /<source>/ { found = text($0) == source }
    name == context && found && which == "source" && /<source>/ { print text($0); exit }
    name == context && found && which == "translation" && /<translation/ { print text($0); exit }
  ' "$catalogue"
}
shown_text() {
  if [[ $language == en ]]; then catalogue_text "$@"; else catalogue_text "$1" "$2" source; fi
}

# Reads the picture rectangle W H X Y (in the picture's own pixels) of the last screenshot.
# The zoomed window shows each pixel as a square of zoom x zoom, so the crop is first
# sampled back to the picture's pixels, which is exact; then enlarged, smoothed and
# turned dark on light, as tesseract reads best. Prints the lines read, spaces collapsed.
read_picture() {
  local w=$1 h=$2 x=$3 y=$4 scale=$5 blur=$6 model=$7
  convert "$work/now.png" -crop "$((w * zoom))x$((h * zoom))+$((origin_x + x * zoom))+$((origin_y + y * zoom))" \
    +repage -sample "$((100 / zoom))%" -scale "$((scale * 100))%" -blur "0x$blur" \
    -colorspace gray -auto-level -negate -bordercolor white -border 20 "$work/read.png"
  tesseract "$work/read.png" - --psm 6 -l "$model" 2>/dev/null | tr -s ' ' | sed '/^ *$/d'
}

# The text read from the rectangle, its lines joined by a space (the Japanese without
# spaces, which tesseract puts between characters it reads apart).
read_joined() {
  local joined
  joined=$(read_picture "$@" | paste -sd ' ')
  if [[ $language == ja ]]; then joined=${joined// /}; fi
  echo "$joined"
}
expected_joined() {
  if [[ $language == ja ]]; then echo "${1// /}"; else echo "$1"; fi
}

# English in the Latin face, read at three times its size; Japanese only at eight times,
# where the model tells the 10-pixel kanji apart.
english_scale=3
english_blur=1.5
japanese_scale=8
japanese_blur=4

look() { import -window root "$work/now.png"; }

# A caption of the next-die panel, whose box cuts its frame's top edge at row `top` + 5:
# the frame's white line goes on from the box's right edge to the frame's corner, and the
# read stops at the box's last pixel that is not the line's white.
check_caption() {
  local top=$1 expected=$2 right
  right=$(convert "$work/now.png" -crop "$((112 * zoom))x1+$((origin_x + 12 * zoom))+$((origin_y + (top + 5) * zoom))" \
    +repage -sample "$((100 / zoom))%x100%" -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 && index($0, "#FFFFFF") == 0 { last = $1 } END { print last + 0 }')
  ((right > 0)) || fail "no caption on the frame's edge at row $((top + 5)) ($language, zoom $zoom)"
  local width=$((right + 1))
  local got want
  if [[ $language == en ]]; then
    got=$(read_joined "$width" 11 12 "$top" $english_scale $english_blur eng)
    want=$(expected_joined "$expected")
    [[ $got == "$want" ]] || fail "the caption reads '$got', not '$want' ($language, zoom $zoom)"
  else
    # tesseract's Japanese model cannot read the Japanese face's 10-pixel caption whole
    # ("<" reads "く", the kanji 次 comes and goes): the katakana word must read.
    got=$(read_joined "$width" 11 12 "$top" $japanese_scale $japanese_blur jpn)
    local word=${expected//[<> 次の]/}
    [[ $got == *"$word"* ]] || fail "the caption reads '$got', without '$word' ($language, zoom $zoom)"
  fi
  echo "ok: caption '$got' ($language, zoom $zoom)"
}

# The pointer on cell X Y of the board shown at the zoom, and the refusal's words read from
# the wait's rows of the info panel (picture rows 346 to 381), which must be `expected`.
check_refusal() {
  local x=$1 y=$2 expected=$3 got want
  move_pointer $((grid_x + zoom * (1 + 33 * x + 16))) $((grid_y + zoom * (1 + 33 * y + 16)))
  want=$(expected_joined "$expected")
  refusal_read() {
    look
    if [[ $language == en ]]; then
      got=$(read_joined 122 36 3 346 $english_scale $english_blur eng)
    else
      got=$(read_joined 122 36 3 346 $japanese_scale $japanese_blur jpn)
    fi
    [[ $got == "$want" ]]
  }
  wait_for 30 refusal_read || fail "the refusal at $x, $y reads '$got', not '$want' ($language, zoom $zoom)"
  cp "$work/now.png" "$shots/ocr_${language}_zoom${zoom}_refusal_${x}_${y}.png"
  echo "ok: refusal '$got' ($language, zoom $zoom)"
}

# Starts the program in $language at $zoom on what $work holds, and finds the picture.
start_reading() {
  mkdir -p "$XDG_CONFIG_HOME/morva"
  printf '[Play]\nShowCapturePreview=true\n%s\n[Window]\nZoom=%s\n' "$1" "$zoom" \
    >"$XDG_CONFIG_HOME/morva/options.ini"
  start_morva_and_find_grid "$program" --lang "$language"
  origin_x=$((grid_x - 132 * zoom))
  origin_y=$((grid_y - 12 * zoom))
}

for language in en ja; do
  for zoom in 1 2; do
    # The first die of a game on an empty board may not go in a corner.
    rm -f "$XDG_CONFIG_HOME/morva/unfinished-game.txt"
    cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
StartType=1
GameStart=0
WaitTime=0
INI
    start_reading ""
    look
    check_caption 7 "$(shown_text NextPanel '< 次のサイコロ >')"
    check_caption 143 "$(shown_text NextPanel '< チェック >')"
    [[ $language == en ]] && check_refusal 0 0 "$(shown_text Refusal '最初は角に置けません')"
    quit_by_alt_x

    # A kept 20 x 20 game where a capture waits: a cell alone is refused for its contact,
    # a cell beside a die that captures nothing for the capture elsewhere.
    write_capture_game 0
    start_reading "KeepUnfinishedGame=true"
    if [[ $language == en ]]; then
      check_refusal 0 0 "$(shown_text Refusal '他のサイコロから離れた位置に置くことは出来ません')"
    fi
    check_refusal 19 10 "$(shown_text Refusal '相手のサイコロを返せる場所があります')"

    if [[ $language == ja && $zoom == 1 ]]; then
      # The drop-down shows each entry's key beside it, in Japanese as in English.
      xdotool mousemove "$origin_x" $((origin_y + 300))
      xdotool key alt+o
      wait_for 30 window_count_is 2 || fail "alt+o opened no drop-down"
      dropdown=$(visible_windows | grep -vx "$window")
      client_geometry "$dropdown"
      # The keys' column, the right of the drop-down. The model reads the menu's small
      # "Z" as "z" (or, at other sizes, "7"), and may read its "l" as "i": a key's letter is
      # taken in either case.
      keys_read() {
        look
        convert "$work/now.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -gravity east \
          -crop 40%x100%+0+0 +repage -scale 400% -colorspace gray -bordercolor white -border 20 \
          "$work/menu.png"
        keys=$(tesseract "$work/menu.png" - --psm 6 -l eng 2>/dev/null |
          grep -oiE 'Ctr[il1]\+[A-Z]' | sed 's/^Ctr./Ctrl/; s/+\(.\)$/+\U\1/' | paste -sd ' ')
        [[ $keys == "Ctrl+T Ctrl+Z" ]]
      }
      wait_for 30 keys_read || fail "the Japanese drop-down shows the keys '$keys', not Ctrl+T and Ctrl+Z"
      cp "$work/now.png" "$shots/ocr_ja_dropdown.png"
      echo "ok: the Japanese drop-down shows $keys"
      xdotool key Escape
      wait_for 30 window_count_is 1 || fail "Escape did not close the drop-down"
    fi
    quit_by_alt_x
  done
done
echo "PASS: tesseract reads the panels' captions and refusals in both languages at zoom 1 and 2"
