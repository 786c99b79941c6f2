#!/usr/bin/env bash
# debian_package_test.sh: the Debian package as README.md makes it — a Release build of the
# game alone, configured for the package, then cpack -G DEB — unpacked and read back: its
# files, their modes and owners, what the files hold, the control fields, the packaged
# program started without a display, and lintian's verdict.
# Usage: debian_package_test.sh SOURCE_DIR BUILD_DIR CMAKE CPACK GENERATOR VERSION ICON_SIZE...
set -euo pipefail

source_dir=$1
build_dir=$2
cmake=$3
cpack=$4
generator=$5
version=$6
shift 6
icon_sizes=("$@")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }

for tool in dpkg-deb dpkg-shlibdeps lintian file gzip; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
((${#icon_sizes[@]} > 0)) || fail "no icon sizes given"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each step's output goes to a log of its own, shown when the step fails.
run_logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    fail "$* failed (log: $log)"
  fi
}

# The build folder stays between runs, so that a later run rebuilds only what changed. The
# other tests run beside it, hence two jobs unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
mkdir -p "$build_dir"
echo "== Release build for the package in $build_dir"
run_logged "$build_dir/configure.log" "$cmake" -S "$source_dir" -B "$build_dir" \
  -G "$generator" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMORVA_BENCHMARKS=OFF \
  -DMORVA_DEBIAN_PACKAGE=ON
run_logged "$build_dir/build.log" "$cmake" --build "$build_dir" \
  --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-2}"

arch=$(dpkg --print-architecture)
deb=$build_dir/morva_${version}_${arch}.deb
rm -f "$build_dir"/morva_*.deb
echo "== cpack -G DEB"
# cpack writes the package into the folder it runs in.
make_package() (cd "$build_dir" && "$cpack" -G DEB)
run_logged "$build_dir/cpack.log" make_package
[[ -f $deb ]] || fail "cpack made no $(basename "$deb"): $(ls "$build_dir"/*.deb 2>/dev/null)"
ok "cpack made $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Every file, and nothing else: the program where Debian keeps games, the menu entry, the
# icon at each size the game draws it, the software-centre entry, the manual page, and
# Debian's copyright and changelog.
expected=(
  usr/games/morva
  usr/share/applications/morva.desktop
  usr/share/metainfo/io.github.morva.morva.metainfo.xml
  usr/share/man/man6/morva.6.gz
  usr/share/doc/morva/copyright
  usr/share/doc/morva/changelog.gz
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/morva.png")
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/actual"
echo "== Files in the package"
sed 's/^/  /' "$work/actual"
missing=$(comm -23 "$work/expected" "$work/actual")
unexpected=$(comm -13 "$work/expected" "$work/actual")
[[ -z $missing ]] || fail "missing from the package: $(tr '\n' ' ' <<<"$missing")"
[[ -z $unexpected ]] || fail "in the package but not expected: $(tr '\n' ' ' <<<"$unexpected")"
ok "the package holds exactly the ${#expected[@]} expected files"

# Owners and modes as dpkg will install them: root, directories and the program 0755, the
# other files 0644.
while read -r mode owner _ _ _ path _; do
  path=${path#./}
  [[ $owner == root/root ]] || fail "$path is owned by $owner, not root/root"
  if [[ $mode == d* || $path == usr/games/morva ]]; then
    want=rwxr-xr-x
  else
    want=rw-r--r--
  fi
  [[ ${mode:1} == "$want" ]] || fail "$path has mode $mode, not ?$want"
done < <(dpkg-deb -c "$deb")
ok "every entry is owned by root/root with mode 0755 (directories, the program) or 0644"

# The program: stripped, and it starts — its libraries found — far enough to say in its
# one line that there is no display, with status 1.
description=$(file -b "$root/usr/games/morva")
[[ $description == ELF* && $description == *", stripped"* ]] ||
  fail "usr/games/morva is not a stripped ELF program: $description"
mkdir -m 700 "$work/home"
status=0
env -i PATH=/usr/bin:/bin HOME="$work/home" timeout 60 "$root/usr/games/morva" \
  >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 1 && ! -s $work/out && $(wc -l <"$work/err") -eq 1 ]] ||
  fail "the packaged program without a display: status $status, output: $(cat "$work/out" "$work/err")"
ok "usr/games/morva is stripped and, without a display, says: $(cat "$work/err")"

# The menu entry's command is the packaged program; /usr/games is on Debian's default PATH.
exec_line=$(grep -m1 '^Exec=' "$root/usr/share/applications/morva.desktop") ||
  fail "the desktop entry has no Exec line"
command=${exec_line#Exec=}
command=${command%% *}
[[ $command != */* && -x $root/usr/games/$command ]] ||
  fail "the desktop entry's $exec_line does not name the program in /usr/games"
ok "the desktop entry's $exec_line starts /usr/games/$command"

for size in "${icon_sizes[@]}"; do
  icon=usr/share/icons/hicolor/${size}x${size}/apps/morva.png
  [[ $(file -b "$root/$icon") == "PNG image data, $size x $size,"* ]] ||
    fail "$icon is not a $size x $size PNG image: $(file -b "$root/$icon")"
done
ok "the icons are PNG images of ${icon_sizes[*]} pixels a side"

cmp -s "$root/usr/share/metainfo/io.github.morva.morva.metainfo.xml" \
  "$source_dir/src/app/io.github.morva.morva.metainfo.xml" ||
  fail "the packaged metainfo differs from src/app's"
ok "the metainfo is src/app's"

cmp -s "$root/usr/share/doc/morva/copyright" "$source_dir/packaging/debian/copyright" ||
  fail "the packaged copyright differs from packaging/debian/copyright"
head -n 1 "$root/usr/share/doc/morva/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
ok "the copyright file is packaging/debian/copyright, machine-readable"

# gzip -n leaves the original name and time out of the header (flags bit 3, bytes 4 to 7),
# so that two builds make the same file.
check_gzip() {
  local path=$1 flags mtime
  gzip -t "$root/$path" || fail "$path is not a sound gzip file"
  flags=$(od -An -tu1 -j3 -N1 "$root/$path" | tr -d ' ')
  mtime=$(od -An -tu4 -j4 -N4 "$root/$path" | tr -d ' ')
  ((flags & 8)) && fail "$path keeps its original name in the gzip header"
  ((mtime == 0)) || fail "$path keeps a time stamp in the gzip header"
  return 0
}
check_gzip usr/share/doc/morva/changelog.gz
changelog_top=$(gzip -dc "$root/usr/share/doc/morva/changelog.gz" | head -n 1)
[[ $changelog_top == "morva ($version) "* ]] ||
  fail "the changelog's newest entry is '$changelog_top', not version $version"
ok "the changelog is compressed without name or time, its newest entry: $changelog_top"

check_gzip usr/share/man/man6/morva.6.gz
gzip -dc "$root/usr/share/man/man6/morva.6.gz" | grep -qiE '^\.TH +"?morva"? +"?6"?' ||
  fail "usr/share/man/man6/morva.6.gz has no .TH MORVA 6 heading"
ok "the manual page is a compressed section 6 page"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
echo "== Control fields"
dpkg-deb -f "$deb" | sed 's/^/  /'
[[ $(field Package) == morva ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture), not $arch"
[[ $(field Section) == games ]] || fail "Section: $(field Section), not games"
[[ $(field Priority) == optional ]] || fail "Priority: $(field Priority), not optional"
name_and_address='^[^<]+ <[^@<>]+@[^@<>]+>$'
[[ $(field Maintainer) =~ $name_and_address ]] ||
  fail "Maintainer: '$(field Maintainer)' is not a name and an address"
depends=$(field Depends)
# The names alone, without versions; an alternative "a | b" counts for both.
depends_names=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libqt6widgets6 fonts-ipafont-gothic fonts-inconsolata qt6-wayland; do
  grep -qx -- "$package" <<<"$depends_names" || fail "Depends does not name $package: $depends"
done
homepage=$(sed -n 's|.*<url type="homepage">\([^<]*\)</url>.*|\1|p' \
  "$source_dir/src/app/io.github.morva.morva.metainfo.xml")
[[ $(field Homepage) == "$homepage" ]] ||
  fail "Homepage: '$(field Homepage)', not the metainfo's '$homepage'"
[[ $(field Description | wc -l) -ge 3 ]] || fail "Description has no long description"
ok "Package, Version, Architecture, Section, Priority, Maintainer, Homepage, Description;" \
  "Depends names libqt6widgets6, fonts-ipafont-gothic, fonts-inconsolata and qt6-wayland"

echo "== lintian"
status=0
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || status=$?
sed 's/^/  /' "$work/lintian"
((status == 0)) || fail "lintian reports errors (status $status)"
ok "lintian reports no error"
