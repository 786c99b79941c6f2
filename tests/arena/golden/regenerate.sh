#!/usr/bin/env bash
# regenerate.sh: rewrites every golden arena log from the arguments on its own first line,
# with the morva-arena of a build directory (default build/). Only for a change of the
# games that is meant; the commit then says what changed and why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
arena="${1:-$here/../../../build}/tools/arena/morva-arena"
for log in "$here"/*.log; do
  header=$(head -n 1 "$log")
  # shellcheck disable=SC2086
  { echo "$header"; "$arena" ${header#\# morva-arena }; } > "$log.new"
  mv "$log.new" "$log"
done
