#!/usr/bin/env bash
# two_instances_history_test.sh: two copies of the built morva at once, each with an options
# folder of its own and one history.txt between them, each resuming a kept game that its
# first computer move ends. Both verdicts are closed together, so that both appends meet,
# and in every round one copy, chosen at random, is killed by SIGKILL at a random moment
# after that; the other exits by Alt+X. After each round every record of the history must
# be whole (its byte counts right, nothing between records), the surviving copy's game in
# it once and the killed copy's at most once, and no game of an earlier round again.
# Usage: two_instances_history_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY ROUNDS SEED
set -euo pipefail

here=$(dirname "$0")
source "$here/x_test_helpers.sh" "$1" "$2" history_instances
source "$here/instances_helpers.sh"
rounds=$3
[[ $rounds =~ ^[1-9][0-9]*$ && $4 =~ ^[0-9]+$ ]] || fail "ROUNDS must be a whole number from 1, SEED from 0"
RANDOM=$4

start_private_x 1280x1024x24
write_shared_ini
history="$XDG_DATA_HOME/morva/history.txt"

# Fails unless the history is whole records one after the other; prints each record's Start
# header, one a line.
record_starts() {
  python3 - "$history" <<'PY'
import os, re, sys
text = open(sys.argv[1], "rb").read() if os.path.exists(sys.argv[1]) else b""
at = 0
while at < len(text):
    if text[at:at + 1] == b"\n":
        at += 1
        continue
    head = re.match(rb'\[Morva "1"\]\n\[Bytes "(\d{10})"\]\n', text[at:])
    if not head:
        sys.exit(f"no record begins at byte {at}")
    record = text[at:at + int(head.group(1))]
    tail = re.search(rb"\nend (\d+)\n\Z", record)
    if not tail or int(tail.group(1)) != tail.start() + 1:
        sys.exit(f"the record at byte {at} is torn")
    start = re.search(rb'^\[Start "([^"]*)"\]$', record, re.M)
    print(start.group(1).decode() if start else "")
    at += len(record)
PY
}
# How many white dice a Start header sets out.
whites_in() { grep -o ',W' <<<"$1" | wc -l; }

# Return to copy $1's verdict box, the default OK.
close_verdict() {
  xdotool windowfocus --sync "$(instance_windows "$1" | tail -n 1)"
  xdotool key Return
}

declare -A seen
for ((round = 1; round <= rounds; round++)); do
  # A different white count a copy and a round: each game's start is its own.
  write_near_end_game "$work/config_a/morva" $((2 * round))
  write_near_end_game "$work/config_b/morva" $((2 * round + 1))
  before=$(record_starts) || fail "round $round: $before"
  start_instance a "$work/config_a"
  start_instance b "$work/config_b"
  for name in a b; do
    copy="pid_$name"
    wait_for 60 instance_window_count_is "${!copy}" 2 ||
      fail "round $round: copy $name showed no verdict; log: $(cat "$work/morva_$name.log")"
  done
  if ((RANDOM % 2)); then
    killed=$pid_a survivor=$pid_b survivor_whites=$((2 * round + 1))
  else
    killed=$pid_b survivor=$pid_a survivor_whites=$((2 * round))
  fi
  close_verdict "$survivor"
  # The killed copy dies with its verdict open (its game never finished), as it closes it,
  # or a moment later, before, during or after its append.
  kill_point=$((RANDOM % 3))
  ((kill_point == 0)) || close_verdict "$killed"
  ((kill_point < 2)) || sleep "0.0$((RANDOM % 100))"
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  wait_for 30 instance_window_count_is "$survivor" 1 || fail "round $round: a verdict stays open"
  quit_instance "$survivor"
  after=$(record_starts) || fail "round $round: $after"
  if [[ -z $before ]]; then
    new=$after
  else
    [[ $after == "$before"$'\n'* ]] || fail "round $round changed the records before it"
    new=${after#"$before"$'\n'}
  fi
  count=$(grep -c . <<<"$new" || true)
  ((count == 1 || (count == 2 && kill_point > 0))) ||
    fail "round $round added $count records, the killed copy at point $kill_point"
  ((count == $(sort -u <<<"$new" | grep -c .))) || fail "round $round kept a game twice"
  survived=0
  while read -r start; do
    (($(whites_in "$start") == survivor_whites)) && survived=$((survived + 1))
    [[ -z ${seen[$start]:-} ]] || fail "round $round kept a game of round ${seen[$start]} again"
    seen[$start]=$round
  done <<<"$new"
  ((survived == 1)) || fail "round $round kept the surviving copy's game $survived times"
  echo "round $round: $count new records, the kill at point $kill_point" >&2
done
echo "PASS: $rounds rounds of two copies appending at once, one killed each time; every record whole"
