#!/usr/bin/env bash
# man_page_test.sh: the manual page morva(6) rendered by groff from its text and by man from
# the compressed file that is installed, each without a single warning or error; the
# compressed file holds the page itself; the rendered page names every option that
# morva --help lists and the exact line of morva --version.
# Usage: man_page_test.sh PAGE MORVA_EXECUTABLE (PAGE.gz beside PAGE)
set -euo pipefail

page=$1
program=$2
for tool in groff man zcat; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed (scripts/setup installs it)" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=false
fail() {
  failed=true
  echo "FAIL: $1" >&2
}

zcat "$page.gz" | cmp -s - "$page" || fail "$page.gz does not hold $page"

# -k reads the page as UTF-8, as man does; -z renders without printing.
status=0
groff -ww -k -man -Tutf8 -z "$page" 2>"$work/groff" || status=$?
if ((status != 0)) || [[ -s "$work/groff" ]]; then
  fail "groff renders $page with status $status and these messages:"
  sed 's/^/  /' "$work/groff" >&2
fi

status=0
LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings=w "$page.gz" >"$work/text" 2>"$work/man" ||
  status=$?
if ((status != 0)) || [[ -s "$work/man" ]]; then
  fail "man renders $page.gz with status $status and these messages:"
  sed 's/^/  /' "$work/man" >&2
fi

# The options are the first words of the help's lines that start "  -", such as
# "  -h, --help" and "  -display NAME"; the page prints its dashes as plain hyphens.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$work/help"
mapfile -t options < <(grep -oE '^  -[^ ]+(, -[^ ]+)?' "$work/help" | tr -d ' ' | tr ',' '\n')
((${#options[@]} > 0)) || fail "no options found in morva --help"
for option in "${options[@]}"; do
  grep -qE -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|$)" "$work/text" ||
    fail "the page does not name $option"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
grep -qF -- "\"$version\"" "$work/text" || fail "the page does not print \"$version\""

if $failed; then exit 1; fi
echo "PASS: morva(6) renders cleanly and names ${#options[@]} options and the version"
