#!/usr/bin/env bash
# display_startup_test.sh: the built morva started where it cannot show a window — an X
# display nobody serves, no display at all, Wayland without X, a platform that cannot
# start, Wayland with no session to reach, a Wayland socket nobody serves, Qt's Wayland
# plugin missing — must print one line of its own that names the platform and what to do,
# and exit with 1, never Qt's abort nor libwayland's own line; on Qt's offscreen platform
# it must start and pass on what Qt logged while starting. It passes whether or not the
# Wayland plugin is installed: a copy of the program whose qt.conf points at Qt's platform
# plugins without the Wayland ones stands for a machine without it.
# Usage: display_startup_test.sh MORVA_EXECUTABLE QTPATHS_EXECUTABLE
set -euo pipefail

program=$1
platforms="$("$2" --plugin-dir)/platforms"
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

# The copy without Qt's Wayland plugins, and what a dead Wayland socket makes the real
# program say: the compositor that is not there, or the plugin that is not installed.
mkdir -p "$work/no-wayland/plugins/platforms"
cp "$program" "$work/no-wayland/morva"
printf '[Paths]\nPlugins=%s\n' "$work/no-wayland/plugins" >"$work/no-wayland/qt.conf"
wayland_installed=false
for plugin in "$platforms"/*.so; do
  case $(basename "$plugin") in
  libqwayland*) wayland_installed=true ;;
  *) ln -s "$plugin" "$work/no-wayland/plugins/platforms/" ;;
  esac
done
not_installed="Qt's Wayland plugin is not installed (Debian's package qt6-wayland)"
if $wayland_installed; then
  dead_socket="no Wayland compositor accepts the connection on wayland-77 (WAYLAND_DISPLAY=wayland-77); run it from a Wayland session, or unset QT_QPA_PLATFORM to run it on X"
  session_dead_socket="Wayland cannot start: no Wayland compositor accepts the connection on wayland-77"
else
  dead_socket="$not_installed; install it"
  session_dead_socket="Wayland cannot start: $not_installed; and DISPLAY is not set for X: install it"
fi

# A clean environment: only PATH, HOME and the sanitizers' options, before the assignments
# under test.
clean=(PATH="$PATH" HOME="$work/home")
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  if [[ -n "${!name:-}" ]]; then clean+=("$name=${!name}"); fi
done

# Each case: the program (the built one, or the copy without Wayland) | the words its line
# must hold | the environment | the program's arguments.
runtime=XDG_RUNTIME_DIR=$work/runtime
without=$work/no-wayland/morva
cases=(
  "$program|cannot open the X display :$free (DISPLAY=:$free): no X server there accepts the connection; run it from a desktop session (Wayland or X)|DISPLAY=:$free|"
  "$program|no display to open: neither WAYLAND_DISPLAY nor DISPLAY is set;||"
  "$program|WAYLAND_DISPLAY=wayland-77 names a Wayland session, but Qt tries only X here and DISPLAY is not set: set QT_QPA_PLATFORM=wayland|WAYLAND_DISPLAY=wayland-77 $runtime|"
  "$program|DISPLAY is not set, which QT_QPA_PLATFORM=xcb needs|QT_QPA_PLATFORM=xcb|"
  "$program|QT_QPA_PLATFORM=wayland asks for cannot start here: XDG_RUNTIME_DIR is not set, so no Wayland session can be found; run it from a Wayland session, or unset QT_QPA_PLATFORM to run it on X|QT_QPA_PLATFORM=wayland|"
  "$program|XDG_RUNTIME_DIR=runtime is not an absolute path|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=runtime|"
  "$program|-platform wayland asks for cannot start here: XDG_RUNTIME_DIR is not set, so no Wayland session can be found; run it from a Wayland session, or leave out -platform wayland to run it on X|DISPLAY=:$free|-platform wayland"
  "$program|QT_QPA_PLATFORM=wayland asks for cannot start here: $dead_socket|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-77 $runtime|"
  "$program|$session_dead_socket|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-77 $runtime|"
  "$without|QT_QPA_PLATFORM=wayland asks for cannot start here: $not_installed; install it, or unset QT_QPA_PLATFORM to run it on X|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-77 $runtime|"
  "$without|Wayland cannot start: $not_installed; and DISPLAY is not set for X: install it, or turn on XWayland so that DISPLAY is set|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-77 $runtime|"
  "$without|cannot open the X display :$free (DISPLAY=:$free): no X server there accepts the connection, and Wayland cannot start either: $not_installed; run it from a desktop session|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-77 $runtime DISPLAY=:$free|"
  "$program|cannot open the X display :$free (DISPLAY=:$free)|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$free|"
  "$program|cannot open the X display :$free (DISPLAY=:$free)|XDG_SESSION_TYPE=wayland DISPLAY=:$free|"
  "$program|Qt platform -platform no-such-platform asks for cannot start here; morva runs on Wayland or X|DISPLAY=:$free|-platform no-such-platform"
  "$program|cannot open the X display :$free (-display :$free)||--display :$free"
  "$program|cannot open the X display :$free (DISPLAY=:$free)|DISPLAY=:$free QT_DEBUG_PLUGINS=1|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r tried expected assignments arguments <<<"$entry"
  read -ra assignments <<<"$assignments"
  read -ra arguments <<<"$arguments"
  label="${tried#"$work"/}: ${assignments[*]:-no display variables}${arguments[*]:+ ${arguments[*]}}"
  label=${label//$work/WORK}
  status=0
  env -i "${clean[@]}" "${assignments[@]}" timeout 60 "$tried" "${arguments[@]}" \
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
