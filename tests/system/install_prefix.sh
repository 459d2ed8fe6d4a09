# The installation into a prefix of its own: every file in its place and nothing else, a valid
# desktop entry and metainfo under one application id, no path of the build machine in the
# installed binaries, and the installed program runs from there, also after the prefix moved.
# Called as: bash install_prefix.sh <festorin binary> <build dir>
set -uo pipefail
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/counted_checks.bash"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; exit 1; }
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $libdir ]] || { fail "no CMAKE_INSTALL_LIBDIR in the cache"; exit 1; }
desktop_files=("$prefix"/share/applications/*.desktop)
[[ ${#desktop_files[@]} == 1 && -f ${desktop_files[0]} ]] ||
  { fail "not one desktop entry: ${desktop_files[*]}"; exit 1; }
id=$(basename "${desktop_files[0]}" .desktop)
[[ $id =~ ^[a-z]+\.[a-z]+\.[A-Za-z]+$ ]] || fail "application id $id is no reverse-DNS name"

# --- exactly the expected files, the program and the module executable
expected=(bin/festorin "$libdir/festorin/festorin-window.so" "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/festorin.1 share/bash-completion/completions/festorin)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
  fail "installed files differ from the expected ones (< missing, > unexpected)"
[[ -x $prefix/bin/festorin ]] || fail "the program is not executable"

# --- each icon has its size: width and height from the PNG header
for size in "${sizes[@]}"; do
  read -r -a header < <(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
  width=$(((header[2] << 8) | header[3]))
  height=$(((header[6] << 8) | header[7]))
  [[ $width == "$size" && $height == "$size" ]] || fail "icon $size is ${width}x$height"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# --- the desktop files name each other and pass their validators
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx 'Exec=festorin "?"' "$desktop" || fail "the menu entry does not start the window as the desktop link does"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
# The window sets the same name as its desktop file name, which Wayland matches with the entry.
grep -qaF "$id" "$prefix/$libdir/festorin/festorin-window.so" ||
  fail "the window module does not name $id"

# --- the manual page formats without a warning
groff -k -man -Tutf8 -ww -z "$prefix/share/man/man1/festorin.1" 2>"$work/groff.log" &&
  [[ ! -s $work/groff.log ]] || { cat "$work/groff.log" >&2; fail "the manual page"; }

# --- the completion offers what fits the words already typed
complete_words() { # words..., the last one being completed
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _festorin
    echo "${COMPREPLY[*]}"' _ "$prefix/share/bash-completion/completions/festorin" festorin "$@"
}
while IFS='|' read -r words offered; do
  read -r -a line <<<"$words"
  [[ -z $words || $words == *' ' ]] && line+=("") # a new word begins
  got=$(complete_words "${line[@]}")
  [[ $got == "$offered" ]] || fail "completing 'festorin $words' offered '$got', not '$offered'"
done <<'CASES'
|--report --notify --holidays --help --version
--h|--holidays --help
--report |--date --ahead --back
--report --date |
--report --date 2027-01-01 |--ahead --back
--notify --ahead 7 |--date --back
--notify --ahead |
--holidays |
CASES

# --- no path of the build machine: not the build tree, not the sources
for binary in bin/festorin "$libdir/festorin/festorin-window.so"; do
  for path in "$(cd "$build" && pwd -P)" "${FESTORIN_SOURCE_DIR:?}"; do
    strings "$prefix/$binary" | grep -qF "$path" && fail "$binary holds the path $path"
  done
done

# --- the installed program runs: terminal commands and a window start that finds its module
run() { # program, arguments...
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" "$@" \
    >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
mkdir -p "$work/home"
run "$prefix/bin/festorin" --version
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[[ $status == 0 && $out == "Festorin $version" ]] || fail "--version printed $out, the metainfo's release is $version"
run "$prefix/bin/festorin" --holidays 2027
[[ $status == 0 && $out == *$'01.01.2027\tNeujahr'* ]] || fail "--holidays 2027: $status: $out / $err"
run "$prefix/bin/festorin" --report --date 2027-01-01
[[ $status == 0 ]] || fail "--report: $status: $err"
mv "$prefix" "$work/moved"
ln -s "$work/moved/bin/festorin" "$work/festorin-link"
for program in "$work/moved/bin/festorin" "$work/festorin-link"; do
  run "$program"
  [[ $status == 1 && $err == "festorin: keine Anzeige"* ]] ||
    fail "a window start of $program did not load the installed module: $err"
done
# A copy of the program alone finds no module and says so.
cp "$work/moved/bin/festorin" "$work/alone"
run "$work/alone"
[[ $status == 1 && $err == *festorin-window.so* ]] || fail "a copy of the program alone: $status: $err"

finish "installed: ${#expected[@]} files under the id $id; the program runs from a moved prefix"
