#!/usr/bin/env bash
# settings_file_check_test.sh: the check of a whole MORVA.INI that scripts/monkey makes after
# every run takes the files the program writes and names what is wrong with damaged ones.
# Usage: settings_file_check_test.sh
set -euo pipefail

source "$(dirname "$0")/settings_file_check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# As FormatSettings writes it, with two won games in the 16 x 16 table.
written='[Environ]
PanelSize=16
ComputerLevel=3
AutoTurn=1
NextDiceTurn=2
SetDiceTurn=0
StartType=1
UserColor=1
GameStart=2
WaitTime=99

[Records]
Versus=5
Win=2
Lose=2
Even=1
Score201=200
Score210=129'

# Each case: what it is | a sed script applied to the written file ("" keeps it) | the
# words of the problem, or "" for a whole file.
cases=(
  "the written file||"
  "without high scores|/^Score/d; s/^Versus=5/Versus=3/; s/^Win=2/Win=0/|"
  "a 12 x 12 board, the first level, no wait|s/^PanelSize=16/PanelSize=12/; s/^ComputerLevel=3/ComputerLevel=0/; s/^WaitTime=99/WaitTime=0/|"
  "high scores of every table, the tenth place|s/^Score201=200/Score110=144/; s/^Score210=129/Score301=400/|"
  "cut before [Records]|/^\[Records\]/,\$d|ends after 11 lines, before [Records]"
  "cut within [Records]|/^Lose=/,\$d|ends after 14 lines, before Lose"
  "cut within a line|\$s/=129//|line 18: not a high score"
  "another first line|1s/.*/[environ]/|line 1: not [Environ]"
  "a key out of its place|s/^AutoTurn=1/SetDiceTurn=1/; s/^SetDiceTurn=0/AutoTurn=0/|line 4: not AutoTurn=number"
  "no empty line between the sections|/^\$/d|line 11: not the empty line"
  "spaces around the value|s/^WaitTime=99/WaitTime = 99/|line 10: not WaitTime=number"
  "a value that is no number|s/^UserColor=1/UserColor=red/|line 8: not UserColor=number"
  "a negative count|s/^Even=1/Even=-1/|line 16: not Even=number"
  "a board size between the three|s/^PanelSize=16/PanelSize=14/|line 2: out of range"
  "a level above the strongest|s/^ComputerLevel=3/ComputerLevel=4/|line 3: out of range"
  "a wait of 100 seconds|s/^WaitTime=99/WaitTime=100/|line 10: out of range"
  "a fourth score table|s/^Score210=/Score410=/|line 18: not a high score"
  "an eleventh place|s/^Score210=/Score211=/|line 18: not a high score"
  "a score of nothing|s/^Score210=129/Score210=0/|line 18: not a high score"
  "more dice than a 16 x 16 board has|s/^Score210=129/Score210=257/|line 18: more dice than the board has cells"
  "more dice than a 12 x 12 board has|s/^Score210=129/Score110=145/|line 18: more dice than the board has cells"
  "a stray line at the end|\$a Extra=1|line 19: not a high score"
  "the same place twice|s/^Score210=/Score201=/|line 18: a second entry of the same place"
  "games and results that differ|s/^Versus=5/Versus=6/|counts 6 games but 2 + 2 + 1 results"
)
failed=false
for entry in "${cases[@]}"; do
  IFS='|' read -r label script expected <<<"$entry"
  printf '%s\n' "$written" | sed -e "$script" >"$work/MORVA.INI"
  status=0
  problem=$(settings_file_problems "$work/MORVA.INI") || status=$?
  if [[ -z $expected ]]; then
    if ((status != 0)) || [[ -n $problem ]]; then
      failed=true
      echo "FAIL [$label]: a whole file was refused: $problem" >&2
    fi
  elif ((status == 0)) || [[ $problem != *"$expected"* ]]; then
    failed=true
    echo "FAIL [$label]: status $status, \"$problem\", not \"$expected\"" >&2
  fi
done

# Neither a missing file nor one whose last line has no end passes.
status=0
problem=$(settings_file_problems "$work/none.ini") || status=$?
if ((status == 0)) || [[ $problem != "no settings file $work/none.ini" ]]; then
  failed=true
  echo "FAIL [no file]: status $status, \"$problem\"" >&2
fi
printf '%s' "$written" >"$work/MORVA.INI"
status=0
problem=$(settings_file_problems "$work/MORVA.INI") || status=$?
if ((status == 0)) || [[ $problem != *"does not end with a whole line"* ]]; then
  failed=true
  echo "FAIL [no end of line]: status $status, \"$problem\"" >&2
fi

if $failed; then exit 1; fi
echo "PASS: ${#cases[@]} files and two missing ends told apart"
