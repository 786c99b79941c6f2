#!/usr/bin/env bash
# command_line_test.sh: the built morva's own command line with no display at all, where Qt
# could not start: --help and --version answer on standard output with status 0, a bad
# option or value prints the usage on standard error with status 2 and nothing on standard
# output, and a good --lang goes on to the display check, which ends with status 1.
# Usage: command_line_test.sh MORVA_EXECUTABLE VERSION_LINE
set -euo pipefail

program=$1
version_line=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy in a folder that can be written keeps MORVA.INI beside it; options.ini follows
# XDG_CONFIG_HOME.
mkdir "$work/bin" "$work/config"
cp "$program" "$work/bin/morva"
settings_file="$work/bin/MORVA.INI"
options_file="$work/config/morva/options.ini"
# A FIFO in the options file's place is named, never opened: each answer comes at once.
mkdir -p "$(dirname "$options_file")"
mkfifo "$options_file"
failed=false

# Each case: the arguments | the exit status | where the text goes: out, err, or exact (the
# whole of standard output) | the texts it must hold, separated by ";".
cases=(
  "--help|0|out|usage: morva;MORVA.INI;  $settings_file;  $options_file;--lang ja"
  "-h|0|out|usage: morva;  $settings_file"
  "--lang en --help|0|out|usage: morva"
  "--version|0|exact|$version_line"
  "--bogus|2|err|morva: unknown option '--bogus';usage: morva"
  "--lang fr|2|err|morva: --lang must be ja or en, not 'fr';usage: morva"
  "--lang|2|err|--lang needs a value;usage: morva"
  "--help stray|2|err|unexpected argument 'stray';usage: morva"
  "--lang en|1|err|no display to open"
  "--lang=ja|1|err|no display to open"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments expected_status stream texts <<<"$entry"
  read -ra arguments <<<"$arguments"
  IFS=';' read -ra texts <<<"$texts"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    timeout 30 "$work/bin/morva" "${arguments[@]}" >"$work/out" 2>"$work/err" || status=$?
  problems=()
  ((status == expected_status)) || problems+=("exit status $status, not $expected_status")
  case $stream in
    out | exact) printed=$work/out silent=$work/err ;;
    err) printed=$work/err silent=$work/out ;;
  esac
  [[ ! -s "$silent" ]] || problems+=("$(basename "$silent") is not empty")
  if [[ $stream == exact ]]; then
    [[ $(cat "$printed") == "${texts[0]}" && $(wc -l <"$printed") -eq 1 ]] ||
      problems+=("standard output is not exactly the line '${texts[0]}'")
  else
    for text in "${texts[@]}"; do
      grep -qF -- "$text" "$printed" || problems+=("$(basename "$printed") lacks '$text'")
    done
  fi
  if ((${#problems[@]} > 0)); then
    failed=true
    echo "FAIL [morva ${arguments[*]}]: $(printf '%s; ' "${problems[@]}")" >&2
    sed 's/^/  stdout: /' "$work/out" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
  fi
done

if $failed; then exit 1; fi
echo "PASS: --help, --version and misuses answer without a display"
