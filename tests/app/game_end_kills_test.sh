#!/usr/bin/env bash
# game_end_kills_test.sh: the built morva killed at each rename, fsync and unlink of a
# game's end (strace's fault injection), ROUNDS times over; after each kill the next start
# finishes what was left, and the game is in the records exactly once.
# Usage: game_end_kills_test.sh MORVA_EXECUTABLE SCREENSHOT_DIRECTORY [ROUNDS]
set -euo pipefail

here=$(dirname "$0")
source "$here/x_test_helpers.sh" "$1" "$2" kills
source "$here/instances_helpers.sh"
rounds=${3:-1}

if [[ $(id -u) != 0 ]] && [[ $(cat /proc/sys/kernel/yama/ptrace_scope 2>/dev/null || echo 0) != 0 ]]; then
  echo "SKIP: strace cannot trace the program here (ptrace_scope), so no kill is injected"
  exit 0
fi
command -v strace >/dev/null || fail "strace is missing (scripts/setup installs it)"

start_private_x 1280x1024x24
cp "$program" "$work/morva"
config="$work/config"

# Starts the program under strace, killed at the Nth call $2 of the process.
start_killed_at() {
  # LeakSanitizer cannot run under a tracer; the other sanitizers still do.
  (cd "$work" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec strace -f -qq -o /dev/null -e trace="$1" -e inject="$1:signal=SIGKILL:when=$2" \
    ./morva >"$work/morva_k.log" 2>&1) &
  pid_k=$!
  helper_pids+=("$pid_k")
}

program_pids() { pgrep -x morva -P "$pid_k" 2>/dev/null || true; }
ended_k() { ! kill -0 "$pid_k" 2>/dev/null; }

kills=0
for ((round = 1; round <= rounds; round++)); do
  for call in ${KILL_CALLS:-rename fsync unlink}; do
    for ((n = 1; ; n++)); do
      write_shared_ini
      rm -f "$work/MORVA.INI.game-end" "$config/morva/unfinished-game.txt"
      write_near_end_game "$config/morva" 100
      start_killed_at "$call" "$n"
      # The verdict of the resumed game shows, unless the kill came first.
      verdict_or_end() { ended_k || [[ $(instance_windows "$(program_pids)" | wc -l) -eq 2 ]]; }
      wait_for 60 verdict_or_end || fail "$call $n: no verdict and no kill"
      killed=1
      if ! ended_k; then
        # Return on the verdict files the game; the kill may come in any step of it.
        pid=$(program_pids)
        box=$(instance_windows "$pid" | tail -n 1)
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        board_alone() { ended_k || instance_window_count_is "$pid" 1; }
        wait_for 30 board_alone || fail "$call $n: Return did not close the verdict"
        # Alt+X: any write step left is reached at exit, or the program ends whole.
        if ! ended_k; then
          xdotool windowfocus --sync "$(instance_windows "$pid" | head -n 1)" 2>/dev/null || true
          xdotool key alt+x
        fi
        wait_for 60 ended_k || fail "$call $n: the program did not end"
      fi
      status=0
      wait "$pid_k" 2>/dev/null || status=$?
      # strace ends as its program did: 128 + 9 for the injected kill.
      ((status == 137)) || killed=0
      ((status == 137 || status == 0)) || fail "$call $n: the program ended with $status"
      # The next start: it finishes a game left kept (the verdict again), or shows a new one.
      resumes=0
      # A note left beside MORVA.INI files the game and takes the kept one away first.
      [[ ! -e "$work/MORVA.INI.game-end" ]] &&
        grep -qx "Version=1" "$config/morva/unfinished-game.txt" 2>/dev/null && resumes=1
      cp "$config/morva/unfinished-game.txt" "$shots/kills_kept.txt" 2>/dev/null || true
      start_instance next "$config"
      if ((resumes)); then
        close_message_box_of "$pid_next" "$call $n: the kept game was not finished"
      else
        wait_for 30 instance_window_count_is "$pid_next" 1 ||
          fail "$call $n: the next start showed no board"
      fi
      quit_instance "$pid_next"
      [[ $(ini_value Versus) == 1 && $(ini_value Win) == 1 && $(score_lines) == 1 ]] ||
        fail "$call $n: after the kill the game counts Versus=$(ini_value Versus) Win=$(ini_value Win), $(score_lines) scores"
      ((killed)) || break
      kills=$((kills + 1))
    done
  done
done
echo "PASS: $kills kills at the renames, fsyncs and unlinks of a game's end, each game counted once"
