#!/usr/bin/env bash
# window_bench_quick_test.sh: scripts/bench-window --quick --aids with the built game, bare
# window and probe. Every start must show its whole board (the probe fails otherwise), and
# every screen and board size must get a table with the first frame and memory of the
# game, the bare window and the game with its aids on, and the rows of CPU per event.
# Usage: window_bench_quick_test.sh MORVA_EXECUTABLE BARE_WINDOW PROBE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
output=$("$here/../../scripts/bench-window" --quick --aids --morva "$1" --bare "$2" --probe "$3")
echo "$output"

failed=false
for screen in 1280x1024 3840x2160; do
  for size in 12 16 20; do
    table=$(awk -v title="screen $screen, board $size x $size" '
      index($0, title) == 1 { inside = 1; next }
      inside && /^$/ { exit }
      inside { print }' <<<"$output")
    # Each row: its name, then the game's and the bare window's figures and their ratio,
    # then the aided game's figure and its ratios.
    problems=$(awk '
      /^  first frame \(ms\)/ { frame = ($4 > 0 && $5 > 0 && $7 > 0) }
      /^  RSS \(MiB\)/ { rss = ($3 > 0 && $4 > 0 && $6 > 0) }
      /^  CPU per event \(us\)/ { cpu = 1 }
      /^  X server per event \(us\)/ { server = 1 }
      END {
        if (!frame) print "no first frame of all three"
        if (!rss) print "no RSS of all three"
        if (!cpu || !server) print "no CPU per event"
      }' <<<"$table")
    if [[ -n $problems ]]; then
      echo "FAIL: screen $screen, board $size: $(tr '\n' ';' <<<"$problems")" >&2
      failed=true
    fi
  done
done
if $failed; then exit 1; fi
echo "PASS: the three programs measured on every board size and screen"
