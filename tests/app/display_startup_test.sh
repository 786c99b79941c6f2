#!/usr/bin/env bash
# display_startup_test.sh: the built morva started where it cannot show a window — an X
# display nobody serves, no display at all, Wayland without X, a platform that cannot
# start, Wayland with no session to reach — must print one line of its own and exit with
# 1, never Qt's abort nor libwayland's own line (where Qt's Wayland plugin is installed);
# on Qt's offscreen platform it must start and pass on what Qt logged while starting.
# Usage: display_startup_test.sh MORVA_EXECUTABLE
set -euo pipefail

program=$1
work=$(mktemp -d)
morva_pid=""
cleanup() {
  if [[ -n "$morva_pid" ]]; then
    kill "$morva_pid" 2>/dev/null || true
    wait "$morva_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/home" "$work/runtime"
failed=false

# An X display number no server uses: neither its socket file nor its abstract socket.
free=99
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] ||
  grep -q "/tmp/.X11-unix/X$free\$" /proc/net/unix 2>/dev/null; do
  free=$((free + 1))
done

# A clean environment: only PATH, HOME and the sanitizers' options, before the assignments
# under test.
clean=(PATH="$PATH" HOME="$work/home")
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  if [[ -n "${!name:-}" ]]; then clean+=("$name=${!name}"); fi
done

# Each case: the words its line must hold | the environment | the program's arguments.
cases=(
  "cannot open the X display :$free (DISPLAY=:$free)|DISPLAY=:$free|"
  "no display to open: DISPLAY is not set;||"
  "WAYLAND_DISPLAY=wayland-77 names a Wayland session|WAYLAND_DISPLAY=wayland-77 XDG_RUNTIME_DIR=$work/runtime|"
  "DISPLAY is not set, which QT_QPA_PLATFORM=xcb needs|QT_QPA_PLATFORM=xcb|"
  "QT_QPA_PLATFORM=wayland asks for cannot start here: XDG_RUNTIME_DIR is not set|QT_QPA_PLATFORM=wayland|"
  "XDG_RUNTIME_DIR=runtime is not an absolute path|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=runtime|"
  "-platform wayland asks for cannot start here: XDG_RUNTIME_DIR|DISPLAY=:$free|-platform wayland"
  "QT_QPA_PLATFORM=wayland asks for cannot start here; morva needs X|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-77 XDG_RUNTIME_DIR=$work/runtime|"
  "cannot open the X display :$free (DISPLAY=:$free)|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$free|"
  "cannot open the X display :$free (DISPLAY=:$free)|XDG_SESSION_TYPE=wayland DISPLAY=:$free|"
  "Qt platform -platform no-such-platform asks for|DISPLAY=:$free|-platform no-such-platform"
  "cannot open the X display :$free (-display :$free)||--display :$free"
  "cannot open the X display :$free (DISPLAY=:$free)|DISPLAY=:$free QT_DEBUG_PLUGINS=1|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected assignments arguments <<<"$entry"
  read -ra assignments <<<"$assignments"
  read -ra arguments <<<"$arguments"
  label="${assignments[*]:-no display variables}${arguments[*]:+ ${arguments[*]}}"
  status=0
  env -i "${clean[@]}" "${assignments[@]}" timeout 60 "$program" "${arguments[@]}" \
    >"$work/out" 2>"$work/err" || status=$?
  problems=()
  ((status == 1)) || problems+=("exit status $status, not 1")
  [[ ! -s "$work/out" ]] || problems+=("standard output not empty")
  [[ $(wc -l <"$work/err") -eq 1 ]] || problems+=("standard error not one line")
  line=$(head -n 1 "$work/err")
  [[ "$line" == "morva: "* ]] || problems+=("the line does not start with \"morva: \"")
  [[ "$line" == *"$expected"* ]] || problems+=("the line does not say \"$expected\"")
  if ((${#problems[@]} > 0)); then
    failed=true
    echo "FAIL [$label]: $(printf '%s; ' "${problems[@]}")" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    sed 's/^/  stdout: /' "$work/out" >&2
  fi
done

# Offscreen, the program starts and keeps running; the plugin loader's lines, logged while
# the application was built, reach standard error once it stands. The copy keeps the
# settings file it may write inside $work.
cp "$program" "$work/morva"
env -i "${clean[@]}" QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 "$work/morva" \
  >"$work/out" 2>"$work/err" &
morva_pid=$!
tries=600
until grep -q "platforms/libqoffscreen.so" "$work/err" || ((tries-- == 0)); do
  kill -0 "$morva_pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$morva_pid" 2>/dev/null; then
  failed=true
  echo "FAIL [QT_QPA_PLATFORM=offscreen]: the program did not keep running" >&2
  sed 's/^/  stderr: /' "$work/err" >&2
elif ! grep -q "platforms/libqoffscreen.so" "$work/err"; then
  failed=true
  echo "FAIL [QT_QPA_PLATFORM=offscreen]: the loader's lines from the start never came" >&2
fi

if $failed; then exit 1; fi
echo "PASS: one line of morva's own and status 1 without a usable display; offscreen starts"
