#!/usr/bin/env bash
# special_files_test.sh: the built morva started and ended with Alt+X where MORVA.INI,
# options.ini or unfinished-game.txt (the keep option on) is no regular file: a FIFO, a link
# to a character device, a folder, a link to a FIFO, a link to a folder. The window comes
# within the wait's limit (a start that hangs fails, and the program is killed), the thing
# is left as it was, and one line on standard error says so.
# Usage: special_files_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" special

start_private_x 1280x1024x24

# What is at a path, links followed and not, as it must stay.
kind_of() {
  local kind=""
  [[ -L "$1" ]] && kind="link to $(readlink "$1"), "
  if [[ -p "$1" ]]; then kind+="fifo"
  elif [[ -c "$1" ]]; then kind+="character device"
  elif [[ -d "$1" ]]; then kind+="folder"
  elif [[ -f "$1" ]]; then kind+="file"
  else kind+="nothing"; fi
  echo "$kind"
}

# Puts thing $2 at path $1.
make_thing() {
  local path=$1 folder
  folder=$(dirname "$1")
  case $2 in
    fifo) mkfifo "$path" ;;
    device-link) ln -s /dev/null "$path" ;;
    folder) mkdir "$path" && touch "$path/inside" ;;
    fifo-link) mkfifo "$folder/pipe" && ln -s pipe "$path" ;;
    folder-link) mkdir "$folder/elsewhere" && ln -s elsewhere "$path" ;;
  esac
}

for file in MORVA.INI options.ini unfinished-game.txt; do
  for thing in fifo device-link folder fifo-link folder-link; do
    case_name="$file as $thing"
    dir="$work/case"
    rm -rf "$dir"
    mkdir -p "$dir/bin" "$dir/config/morva"
    cp "$program" "$dir/bin/morva"
    printf '[Play]\nKeepUnfinishedGame=true\n' >"$dir/config/morva/options.ini"
    case $file in
      MORVA.INI) path="$dir/bin/MORVA.INI" ;;
      options.ini) path="$dir/config/morva/options.ini" && rm "$path" ;;
      unfinished-game.txt) path="$dir/config/morva/unfinished-game.txt" ;;
    esac
    make_thing "$path" "$thing"
    before=$(kind_of "$path")
    run_morva_in "$dir/bin" env XDG_CONFIG_HOME="$dir/config" ./morva
    wait_for 30 window_count_is 1 || fail "$case_name: no window; log: $(cat "$work/morva.log")"
    quit_by_alt_x
    [[ $(kind_of "$path") == "$before" ]] ||
      fail "$case_name: $before became $(kind_of "$path")"
    [[ $thing != folder || -f "$path/inside" ]] || fail "$case_name: the folder lost its file"
    [[ -c /dev/null ]] || fail "$case_name: /dev/null is no device any more"
    lines=$(grep -c "not a regular file" "$work/morva.log" || true)
    [[ $lines -eq 1 ]] ||
      fail "$case_name: $lines lines say so, not one; log: $(cat "$work/morva.log")"
    # Nothing else of the program's is left behind beside it.
    ! ls "$(dirname "$path")" | grep -q '\.tmp-' || fail "$case_name: a temporary file was left"
  done
done
echo "special files: every case left alone"
