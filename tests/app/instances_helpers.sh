# instances_helpers.sh: several copies of the program at once under one X server, sharing
# one MORVA.INI in $work and, unless told otherwise, one options folder. A game is finished
# quickly from a kept 12 x 12 game with one cell left, which the computer fills as soon as
# the game is resumed. Sourced after x_test_helpers.sh and start_private_x.

# The rules of the kept games, as MORVA.INI and the kept game's Rules= line say them.
write_shared_ini() {
  cat >"$work/MORVA.INI" <<'INI'
[Environ]
PanelSize=12
ComputerLevel=0
AutoTurn=0
NextDiceTurn=1
SetDiceTurn=0
StartType=1
UserColor=0
GameStart=0
WaitTime=0
INI
}

# Writes options.ini in folder $1 with KeepUnfinishedGame on and, given a count $2, a kept
# game whose board holds that many white dice, the rest red but for cell (11, 11), where the
# computer's chosen die goes next: the human wins by about that count.
write_near_end_game() {
  local folder=$1 whites=${2:-}
  mkdir -p "$folder"
  printf '[Play]\nKeepUnfinishedGame=true\n' >"$folder/options.ini"
  [[ -n "$whites" ]] || return 0
  local white=W201543000000 red=R012435000000 x y n=0
  {
    echo "MORVA unfinished game"
    echo "Version=1"
    echo "Rules=12 1 0 0 0 1 0 0 0"
    echo "Colours=0 1 0"
    echo "Random=4242"
    echo "Turn=computer-chosen"
    echo "Hint=0"
    echo "Undo=0"
    echo "NextDie=$white"
    echo "ComputerDie=$red"
    echo "Target=11 11"
    for ((y = 0; y < 12; y++)); do
      local row=()
      for ((x = 0; x < 12; x++)); do
        if ((x == 11 && y == 11)); then
          row+=(.)
        elif ((n++ < whites)); then
          row+=("$white")
        else
          row+=("$red")
        fi
      done
      echo "Row=${row[*]}"
    done
    echo "History=0"
  } >"$folder/unfinished-game.txt"
}

# Starts copy $1 of the program in $work with the options folder $2 (XDG_CONFIG_HOME of its
# own when given); sets pid_$1, its output in $work/morva_$1.log.
start_instance() {
  local name=$1 config=${2:-$XDG_CONFIG_HOME}
  [[ -x "$work/morva" ]] || cp "$program" "$work/morva"
  (cd "$work" && XDG_CONFIG_HOME=$config exec ./morva >"$work/morva_$name.log" 2>&1) &
  printf -v "pid_$name" '%s' $!
  helper_pids+=($!)
}

instance_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
instance_window_count_is() { [[ $(instance_windows "$1" | wc -l) -eq $2 ]]; }

# Waits until copy $1 shows its board alone, then its board and one message box, which
# Return closes; fails with $2 when the box does not come.
close_message_box_of() {
  local pid=$1
  wait_for 30 instance_window_count_is "$pid" 2 || fail "$2; log: $(cat "$work/morva_"*.log)"
  local box
  box=$(instance_windows "$pid" | tail -n 1)
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 30 instance_window_count_is "$pid" 1 || fail "Return did not close the message box"
}

# Alt+X to copy $1's board window, and it must end with status 0.
quit_instance() {
  local pid=$1 board
  board=$(instance_windows "$pid" | head -n 1)
  xdotool windowfocus --sync "$board"
  xdotool key alt+x
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 30 ended || fail "alt+x did not end copy $pid"
  local status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "copy $pid exited with $status; log: $(cat "$work/morva_"*.log)"
}

ini_value() { sed -n "s/^$1=//p" "$work/MORVA.INI"; }
score_lines() { grep -c '^Score1' "$work/MORVA.INI" || true; }
