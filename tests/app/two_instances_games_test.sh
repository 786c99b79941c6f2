#!/usr/bin/env bash
# two_instances_games_test.sh: two copies of the built morva at once on one MORVA.INI, each
# with an options folder of its own, play GAMES games to their end between them in a random
# interleaving, seeded by SEED, of moves (some after a hint), take-backs, verdicts, exits and
# restarts (some in the middle of the computer's reply). Each game begins as a kept 12 x 12
# game with a few cells left for the human and the computer to fill by real play; its
# result is read off the full board once the verdict is closed. After every game, and after
# both copies have exited, MORVA.INI must count every game in Versus, Win, Lose and Even, and
# its 12 x 12 table hold the ten best won games played without help, each once.
# Usage: two_instances_games_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY GAMES SEED
set -euo pipefail

here=$(dirname "$0")
source "$here/x_test_helpers.sh" "$1" "$2" games
source "$here/instances_helpers.sh"
games=$3
seed=$4
[[ $games =~ ^[1-9][0-9]*$ && $seed =~ ^[0-9]+$ ]] || fail "GAMES must be a whole number from 1, SEED from 0"
RANDOM=$seed

start_private_x 1280x1024x24
write_shared_ini
started_at=$(microseconds_now)

instances=(a b)
# Side by side, so that each board can be read off the screen while the other plays; a
# verdict's box goes below its board.
declare -A window_x=([a]=0 [b]=640)
park_x=1270 park_y=1010
cells=144 side=12 half=72

# What each copy is at: turn (the human's move awaited), verdict (its box shown), done (the
# game filed, a new empty one shown) or stopped (no game left to begin); its pid, board window and grid; whether
# its game had help, and how many of its moves a take-back can undo.
declare -A state pid board grid_x_of grid_y_of assisted depth verdict_whites
written=0 finished=0 exits=0 restarts=0 steps=0
wins=0 losses=0 draws=0 helped=0
filed=()

# Each step as it is taken, kept beside the screenshots for a failure to be followed.
steps_log="$shots/games_steps.log"
: >"$steps_log"
log_step() { echo "step $steps: $*" >>"$steps_log"; }
step_fail() { fail "seed $seed, step $steps: $*; the steps in $steps_log"; }

# A kept game with `empty` cells left, the human to move, `whites` of the others white and
# the rest red, all on cells shuffled by the seeded generator.
write_open_game() {
  local folder=$1 whites=$2 empty=$3 white=W201543000000 red=R012435000000
  mkdir -p "$folder"
  printf '[Play]\nKeepUnfinishedGame=true\nShowAcceptedCells=true\nFastAnimation=true\n' \
    >"$folder/options.ini"
  local order=() i j t
  for ((i = 0; i < cells; i++)); do order+=("$i"); done
  for ((i = cells - 1; i > 0; i--)); do
    j=$((RANDOM % (i + 1)))
    t=${order[i]} order[i]=${order[j]} order[j]=$t
  done
  local token=()
  for ((i = 0; i < cells; i++)); do
    if ((i < empty)); then
      token[order[i]]=.
    elif ((i < empty + whites)); then
      token[order[i]]=$white
    else
      token[order[i]]=$red
    fi
  done
  {
    echo "MORVA unfinished game"
    echo "Version=1"
    echo "Rules=12 1 0 0 0 1 0 0 0"
    echo "Colours=0 1 0"
    echo "Random=$((RANDOM * 32768 + RANDOM))"
    echo "Turn=human"
    echo "Hint=0"
    echo "Undo=0"
    echo "NextDie=$white"
    echo "ComputerDie=$red"
    echo "Target=0 0"
    for ((i = 0; i < side; i++)); do echo "Row=${token[*]:i*side:side}"; done
    echo "History=0"
  } >"$folder/unfinished-game.txt"
}

# The next game for copy $1: mostly wins, whose counts grow from game to game so that each
# enters the ten best when it is filed; some losses, some near a draw.
begin_game() {
  local name=$1 plan=$((RANDOM % 20)) empty=$((2 * (1 + RANDOM % 3))) whites
  if ((plan < 5)); then
    whites=$((45 + RANDOM % 20))
  elif ((plan < 7)); then
    whites=$((70 + RANDOM % 4))
  else
    whites=$((80 + written + RANDOM % 5))
    ((whites <= cells - empty - 8)) || whites=$((cells - empty - 8))
  fi
  written=$((written + 1))
  log_step "copy $name begins game $written: $whites white, $empty cells left"
  write_open_game "$work/config_$name/morva" "$whites" "$empty"
  assisted[$name]=0
  depth[$name]=0
}

# Reads copy $1's board off a new screenshot: sets `board_cells` (a letter a cell in board
# order: W, R, or . for an empty, blinking or covered one), `empties` and `marks` (the cells
# that show the mark of an accepted cell).
read_board() {
  local name=$1 middles=()
  import -window root "$work/shot.png"
  local crop="396x396+$((grid_x_of[$name] + 1))+$((grid_y_of[$name] + 1))"
  # Each cell's image is 33 pixels from the next: its body near the corner, the mark in the
  # middle. A cell whose middle is the board's green or the mark is empty, whatever its
  # corner shows: the hinted cell keeps a ring in the human's colour there.
  mapfile -t middles < <(convert "$work/shot.png" -crop "$crop" +repage \
    -define sample:offset=50 -sample 12x12 -depth 8 txt:- | awk 'NR > 1 { print $3 }')
  board_cells=$(convert "$work/shot.png" -crop "$crop" +repage -define sample:offset=10 \
    -sample 12x12 -depth 8 txt:- | awk -v middles="${middles[*]}" '
      BEGIN { split(middles, middle, " ") }
      NR > 1 {
        empty = middle[NR - 1] == "#005000" || middle[NR - 1] == "#00C8FF"
        printf "%s", empty ? "." : $3 == "#FFFFFF" ? "W" : $3 == "#FF0000" ? "R" : "."
      }')
  marks=()
  local i
  for ((i = 0; i < ${#middles[@]}; i++)); do
    [[ ${middles[i]} == "#00C8FF" ]] && marks+=("$i")
  done
  local dice=${board_cells//./}
  empties=$((cells - ${#dice}))
}

# The box shown over copy $1's board, if any, and its title.
box_of() { (($(instance_windows "${pid[$1]}" | wc -l) >= 2)) && instance_windows "${pid[$1]}" | tail -n 1; }

# Whether copy $1 has come to rest: its verdict shown, or the human's turn with `want` empty
# cells (any count when empty) and the marks showing. The verdict's box is moved below the
# board, which is read then, full, for the result: closing the box begins a new game.
settled() {
  local name=$1 want=${2:-} box
  if box=$(box_of "$name"); then
    [[ $(xdotool getwindowname "$box") == 勝敗判定 ]] ||
      step_fail "copy $name shows the box '$(xdotool getwindowname "$box")'; log: $(cat "$work/morva_$name.log")"
    xdotool windowmove "$box" "${window_x[$name]}" 560
    board_full() {
      read_board "$name"
      ((empties == 0))
    }
    wait_for 30 board_full || step_fail "copy $name's board is not full at its verdict: $board_cells"
    local whites=${board_cells//R/}
    verdict_whites[$name]=${#whites}
    state[$name]=verdict
    return 0
  fi
  read_board "$name"
  ((${#marks[@]} > 0)) || return 1
  [[ -z $want || $empties == "$want" ]] || return 1
  state[$name]=turn
}

# Starts copy $1 on its options folder, its board placed beside the other's, and waits
# until it has come to rest.
start_copy() {
  local name=$1 window
  start_instance "$name" "$work/config_$name"
  local started=pid_$name
  pid[$name]=${!started}
  shows_board() { (($(instance_windows "${pid[$name]}" | wc -l) >= 1)); }
  wait_for 30 shows_board || step_fail "copy $name showed no board; log: $(cat "$work/morva_$name.log")"
  window=$(instance_windows "${pid[$name]}" | head -n 1)
  board[$name]=$window
  xdotool windowmove "$window" "${window_x[$name]}" 0
  placed() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X == window_x[$name] && Y == 0))
  }
  wait_for 30 placed || step_fail "copy $name's board did not move beside the other"
  find_board() {
    import -window root "$work/shot.png"
    find_grid_corner "$work/shot.png" 200 200 $((window_x[$name] + 120)) 0
  }
  wait_for 30 find_board || step_fail "no board grid in copy $name's window"
  grid_x_of[$name]=$grid_x
  grid_y_of[$name]=$grid_y
  wait_for 60 settled "$name" || step_fail "copy $name came to no rest after its start"
}

# Alt+X to copy $1's board: it ends with status 0, or, pressed while the computer's reply
# was still under way, its verdict may have come first (then true with the verdict shown).
exit_copy() {
  local name=$1
  xdotool windowfocus --sync "${board[$name]}"
  xdotool key alt+x
  ended_or_verdict() { ! kill -0 "${pid[$name]}" 2>/dev/null || box_of "$name" >/dev/null; }
  wait_for 30 ended_or_verdict || step_fail "alt+x did not end copy $name"
  if kill -0 "${pid[$name]}" 2>/dev/null; then
    log_step "copy $name showed its verdict before the exit"
    settled "$name"
    return 0
  fi
  local status=0
  wait "${pid[$name]}" || status=$?
  ((status == 0)) || step_fail "copy $name exited with $status; log: $(cat "$work/morva_$name.log")"
  exits=$((exits + 1))
  state[$name]=exited-${state[$name]}
}

# Copy $1 exits and starts again: on the game it kept, or on a new one when its game was
# filed; with every game begun, it stays ended.
restart_copy() {
  local name=$1
  exit_copy "$name"
  case ${state[$name]} in
    verdict) return 0 ;;
    exited-done)
      if ((written == games)); then
        state[$name]=stopped
        return 0
      fi
      begin_game "$name"
      ;;
  esac
  restarts=$((restarts + 1))
  start_copy "$name"
  log_step "copy $name started again: ${state[$name]}"
}

# Copy $1 places its die on a marked cell, after a hint when $2 says so; with exit, it
# is ended at once, in the middle of the computer's reply, and started again.
play_move() {
  local name=$1 how=${2:-} before
  xdotool windowfocus --sync "${board[$name]}"
  if [[ $how == hint ]]; then
    xdotool key ctrl+t
    local info_x=$((grid_x_of[$name] - 132)) info_y=$((grid_y_of[$name] - 12 + 280))
    hint_marked() {
      import -window root "$work/shot.png"
      convert "$work/shot.png" -crop "48x12+$((info_x + 76))+$((info_y + 70))" +repage \
        -fill black +opaque '#FFFFFF' -fill white -opaque '#FFFFFF' -format '%[fx:mean>0]' info: |
        grep -qx 1
    }
    wait_for 60 hint_marked || step_fail "ctrl+t did not mark copy $name's game as helped"
    assisted[$name]=1
    wait_for 30 settled "$name" || step_fail "copy $name's marks did not come back after the hint"
  fi
  read_board "$name"
  before=$empties
  ((${#marks[@]} > 0)) || step_fail "copy $name shows no accepted cell"
  local cell=${marks[RANDOM % ${#marks[@]}]}
  local x=$((cell % side)) y=$((cell / side))
  xdotool mousemove $((grid_x_of[$name] + 1 + 33 * x + 16)) $((grid_y_of[$name] + 1 + 33 * y + 16)) click 1
  xdotool mousemove "$park_x" "$park_y"
  depth[$name]=$((depth[$name] + 1))
  if [[ $how == exit ]]; then
    restart_copy "$name"
    return 0
  fi
  wait_for 60 settled "$name" $((before - 2)) ||
    step_fail "copy $name: no reply to the die on ($x, $y), $empties cells empty of $before"
}

# Ctrl+Z in copy $1: the human's last move and the computer's reply are taken back.
take_back() {
  local name=$1 before
  read_board "$name"
  before=$empties
  xdotool windowfocus --sync "${board[$name]}"
  xdotool key ctrl+z
  wait_for 30 settled "$name" $((before + 2)) || step_fail "ctrl+z took nothing back in copy $name"
  depth[$name]=$((depth[$name] - 1))
  assisted[$name]=1
}

# The records as MORVA.INI holds them, and as the games so far must have left them.
records_now() {
  local ini=$work/MORVA.INI
  echo "Versus=$(sed -n 's/^Versus=//p' "$ini") Win=$(sed -n 's/^Win=//p' "$ini")" \
    "Lose=$(sed -n 's/^Lose=//p' "$ini") Even=$(sed -n 's/^Even=//p' "$ini")" \
    "Scores=$(sed -n 's/^Score1[0-9][0-9]=//p' "$ini" | paste -sd ' ' -)"
}
records_due() {
  echo "Versus=$finished Win=$wins Lose=$losses Even=$draws" \
    "Scores=$(printf '%s\n' "${filed[@]}" | sed '/^$/d' | sort -rn | head -n 10 | paste -sd ' ' -)"
}
records_hold() { [[ $(records_now) == "$(records_due)" ]]; }

# Return closes copy $1's verdict, and MORVA.INI must then count its result, read off the
# full board, with every earlier game's.
close_verdict() {
  local name=$1 box
  box=$(box_of "$name") || step_fail "copy $name shows no verdict"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 30 instance_window_count_is "${pid[$name]}" 1 || step_fail "Return did not close copy $name's verdict"
  local whites=${verdict_whites[$name]}
  finished=$((finished + 1))
  if ((whites > half)); then
    wins=$((wins + 1))
    if ((assisted[$name])); then helped=$((helped + 1)); else filed+=("$whites"); fi
  elif ((whites < half)); then
    losses=$((losses + 1))
  else
    draws=$((draws + 1))
  fi
  state[$name]="done"
  wait_for 30 records_hold ||
    step_fail "after game $finished ($whites white, copy $name) MORVA.INI holds $(records_now), not $(records_due)"
}

for name in "${instances[@]}"; do
  begin_game "$name"
  start_copy "$name"
done
import -window root "$shots/games_started.png"

while true; do
  running=()
  for name in "${instances[@]}"; do
    [[ ${state[$name]} == stopped ]] || running+=("$name")
  done
  ((${#running[@]} > 0)) || break
  steps=$((steps + 1))
  name=${running[RANDOM % ${#running[@]}]}
  case ${state[$name]} in
    verdict)
      log_step "copy $name closes its verdict of ${verdict_whites[$name]} white"
      close_verdict "$name"
      ;;
    done)
      log_step "copy $name exits after its game"
      restart_copy "$name"
      ;;
    turn)
      roll=$((RANDOM % 20))
      if ((roll < 2)); then
        log_step "copy $name exits and starts again"
        restart_copy "$name"
      elif ((roll < 4)); then
        log_step "copy $name moves and exits during the reply"
        play_move "$name" exit
      elif ((roll < 5)); then
        log_step "copy $name moves after a hint"
        play_move "$name" hint
      elif ((roll < 7 && depth[$name] > 0)); then
        log_step "copy $name takes a move back"
        take_back "$name"
      else
        log_step "copy $name moves"
        play_move "$name"
      fi
      ;;
    *) step_fail "copy $name is in no known state: ${state[$name]}" ;;
  esac
done

((finished == games)) || step_fail "$finished games finished of $games"
records_hold || step_fail "after both copies exited MORVA.INI holds $(records_now), not $(records_due)"
seconds=$((($(microseconds_now) - started_at) / 1000000))
echo "PASS: $games games ($wins won, $losses lost, $draws drawn; ${#filed[@]} scores filed, $helped won with help)," \
  "$exits exits, $restarts restarts, $steps steps, seed $seed, ${seconds} s: every game counted and every score filed once"
