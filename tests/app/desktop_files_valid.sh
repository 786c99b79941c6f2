#!/usr/bin/env bash
# desktop_files_valid.sh: the menu entry and the software-centre entry as the desktop's own
# validators read them. desktop-file-validate exits 0 after warnings and after some errors, so
# its report is read too; appstreamcli fails on errors and warnings by itself, and --no-net
# keeps it from fetching the screenshot. Hints and infos pass.
# Usage: desktop_files_valid.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail

desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed (scripts/setup installs it)" >&2
    exit 1
  fi
done

failed=false
report=$(desktop-file-validate "$desktop" 2>&1) || failed=true
[[ -n "$report" ]] && echo "$report"
grep -qE ': (error|warning): ' <<<"$report" && failed=true
appstreamcli validate --no-net "$metainfo" || failed=true
if $failed; then
  echo "FAIL: $desktop or $metainfo does not validate" >&2
  exit 1
fi
