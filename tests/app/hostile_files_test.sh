#!/usr/bin/env bash
# hostile_files_test.sh: the built morva, as an unprivileged user, started and ended with
# Alt+X over MORVA.INI files and folders that a careless save would destroy or miss:
# unreadable, read-only, a folder, a link, a dangling link, 100 MB, random bytes, long
# lines, and a read-only program folder with and without HOME, or with a user folder that
# cannot be searched. Each case says what must hold afterwards. Run as root, the program
# runs as nobody, for whom permissions hold.
# Usage: hostile_files_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY
set -euo pipefail

source "$(dirname "$0")/x_test_helpers.sh" "$@" hostile

start_private_x 1280x1024x24
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
fi

# Runs the program in folder $1 (its copy of the program beside MORVA.INI) with the
# environment after it, waits for its window and ends it with Alt+X.
run_in() {
  local folder=$1
  shift
  run_morva_in "$folder" env "$@" "${as_user[@]}" ./morva
  wait_for 30 window_count_is 1 || fail "$case_name: no window; log: $(cat "$work/morva.log")"
  quit_by_alt_x
}
run_case() {
  cp "$program" "$1/morva"
  run_in "$@"
}

# A folder for one case, owned by the user the program runs as.
new_folder() {
  rm -rf "$work/case"
  mkdir -p "$work/case" "$work/case/home"
  [[ ${#as_user[@]} -eq 0 ]] || chown -R 65534:65534 "$work/case"
  echo "$work/case"
}
give() { [[ ${#as_user[@]} -eq 0 ]] || chown -h 65534:65534 "$@"; }
said_not_kept() { grep -q "cannot be kept in" "$work/morva.log" || fail "$case_name: nothing said; log: $(cat "$work/morva.log")"; }
said_nothing() { ! grep -q "cannot be kept" "$work/morva.log" || fail "$case_name: $(cat "$work/morva.log")"; }
is_settings_file() {
  head -n 1 "$1" | grep -qx '\[Environ\]' && grep -qx '\[Records\]' "$1" ||
    fail "$case_name: $1 is no settings file: $(head -c 200 "$1")"
}
records='[Environ]
PanelSize=16

[Records]
Versus=5
Win=3
'
home_env=(HOME="$work/case/home" XDG_CONFIG_HOME="$work/case/home/.config")

case_name="unreadable"
dir=$(new_folder)
printf '%s' "$records" >"$dir/MORVA.INI"
give "$dir/MORVA.INI"
chmod 000 "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
said_not_kept
[[ $(stat -c %a "$dir/MORVA.INI") == 0 ]] || fail "$case_name: the mode changed"
chmod 600 "$dir/MORVA.INI"
[[ $(cat "$dir/MORVA.INI") == "$(printf '%s' "$records")" ]] || fail "$case_name: the records were replaced"

case_name="read-only"
dir=$(new_folder)
printf '%s' "$records" >"$dir/MORVA.INI"
give "$dir/MORVA.INI"
chmod 444 "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
said_not_kept
[[ $(cat "$dir/MORVA.INI") == "$(printf '%s' "$records")" ]] || fail "$case_name: the records were replaced"

case_name="a folder"
dir=$(new_folder)
mkdir "$dir/MORVA.INI"
give "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
said_not_kept
[[ -d "$dir/MORVA.INI" ]] || fail "$case_name: the folder is gone"

case_name="a link"
dir=$(new_folder)
mkdir "$dir/kept"
printf '%s' "$records" >"$dir/kept/records.ini"
ln -s kept/records.ini "$dir/MORVA.INI"
give "$dir/kept" "$dir/kept/records.ini" "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
said_nothing
[[ -L "$dir/MORVA.INI" ]] || fail "$case_name: the link was replaced by a file"
is_settings_file "$dir/kept/records.ini"
grep -qx 'Versus=5' "$dir/kept/records.ini" || fail "$case_name: the target lost its records"

case_name="a dangling link"
dir=$(new_folder)
mkdir "$dir/kept"
ln -s kept/new.ini "$dir/MORVA.INI"
give "$dir/kept" "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
[[ -L "$dir/MORVA.INI" ]] || fail "$case_name: the link was replaced by a file"
is_settings_file "$dir/kept/new.ini"

case_name="100 MB"
dir=$(new_folder)
{ printf '%s' "$records"; head -c 100000000 /dev/zero | tr '\0' 'x'; } >"$dir/MORVA.INI"
give "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
is_settings_file "$dir/MORVA.INI"
grep -qx 'Versus=5' "$dir/MORVA.INI" || fail "$case_name: the records were lost"

case_name="random bytes"
dir=$(new_folder)
head -c 65536 /dev/urandom >"$dir/MORVA.INI"
give "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
is_settings_file "$dir/MORVA.INI"

case_name="long lines"
dir=$(new_folder)
{ head -c 10000 /dev/zero | tr '\0' 'y'; printf '\n%s' "$records"; } >"$dir/MORVA.INI"
give "$dir/MORVA.INI"
run_case "$dir" "${home_env[@]}"
grep -qx 'Versus=5' "$dir/MORVA.INI" || fail "$case_name: the records after a long line were lost"

case_name="read-only program folder"
dir=$(new_folder)
printf '%s' "$records" >"$dir/MORVA.INI"
cp "$program" "$dir/morva"
chmod 555 "$dir"
run_in "$dir" "${home_env[@]}"
said_nothing
kept="$work/case/home/.config/morva/MORVA.INI"
[[ -f "$kept" ]] || fail "$case_name: nothing was kept in the user's folder"
grep -qx 'Versus=5' "$kept" || fail "$case_name: the records beside the program were not read"
grep -qx 'PanelSize=16' "$kept" || fail "$case_name: the settings beside the program were not read"

case_name="read-only program folder without HOME"
rm -rf "$work/case/home/.config"
run_in "$dir" -u HOME -u XDG_CONFIG_HOME
said_not_kept
grep -q "HOME" "$work/morva.log" || fail "$case_name: the line does not say why"
[[ ! -e "$work/case/home/.config" ]] || fail "$case_name: something was written"
chmod 755 "$dir"

# A user folder that may be written but not searched takes no file: it is said at the
# start, for that reason, and not found out by a failed save.
case_name="read-only program folder, user folder not searchable"
dir=$(new_folder)
printf '%s' "$records" >"$dir/MORVA.INI"
cp "$program" "$dir/morva"
user_folder="$work/case/home/.config/morva"
mkdir -p "$user_folder"
give "$work/case/home/.config" "$user_folder"
chmod 600 "$user_folder"
chmod 555 "$dir"
run_in "$dir" "${home_env[@]}"
said_not_kept
grep -q "$user_folder cannot be made" "$work/morva.log" ||
  fail "$case_name: not said at the start; log: $(cat "$work/morva.log")"
chmod 755 "$dir" "$user_folder"
[[ -z $(ls -A "$user_folder") ]] || fail "$case_name: something was written: $(ls -A "$user_folder")"
echo "PASS: every hostile MORVA.INI left whole or replaced whole, and said"
