# shellcheck shell=bash
# settings_file_check.sh: settings_file_problems FILE — whether FILE is a whole MORVA.INI as
# the program writes it: [Environ] with its nine keys in their order, an empty line,
# [Records] with its four counters, then the high scores, every value a number in its range
# and the games counted adding up. Prints the first problem and fails, or prints nothing.

settings_file_problems() {
  if [[ ! -f $1 ]]; then
    echo "no settings file $1"
    return 1
  fi
  if [[ -n $(tail -c 1 "$1") ]]; then
    echo "MORVA.INI does not end with a whole line"
    return 1
  fi
  awk '
    function fail(why) { print "MORVA.INI line " NR ": " why ": \"" $0 "\""; bad = 1; exit 1 }
    BEGIN {
      n = split("[Environ] PanelSize ComputerLevel AutoTurn NextDiceTurn SetDiceTurn StartType " \
        "UserColor GameStart WaitTime - [Records] Versus Win Lose Even", expected, " ")
      split("12,20 0,3 0,1 0,2 0,1 0,1 0,1 0,2 0,99", ranges, " ")
    }
    NR <= n {
      want = expected[NR]
      if (want == "-") { if ($0 != "") fail("not the empty line between the sections"); next }
      if (want ~ /^\[/) { if ($0 != want) fail("not " want); next }
      if ($0 !~ "^" want "=(0|[1-9][0-9]*)$") fail("not " want "=number")
      value = substr($0, length(want) + 2) + 0
      if (NR <= 10) {
        split(ranges[NR - 1], range, ",")
        if (value < range[1] || value > range[2] || (want == "PanelSize" && value % 4 != 0))
          fail("out of range")
      }
      count[want] = value
      next
    }
    $0 !~ /^Score[1-3](0[1-9]|10)=[1-9][0-9]*$/ { fail("not a high score ScoreTNN=number") }
    seen[substr($0, 1, 8)]++ { fail("a second entry of the same place") }
    # A won game leaves the human at most the whole board of its table: 12, 16, 20 a side.
    substr($0, 10) + 0 > (8 + 4 * substr($0, 6, 1)) ^ 2 { fail("more dice than the board has cells") }
    END {
      if (bad) exit 1
      if (NR < n) { print "MORVA.INI ends after " NR " lines, before " expected[NR + 1]; exit 1 }
      if (count["Versus"] != count["Win"] + count["Lose"] + count["Even"]) {
        print "MORVA.INI counts " count["Versus"] " games but " count["Win"] " + " \
          count["Lose"] " + " count["Even"] " results"
        exit 1
      }
    }
  ' "$1"
}
