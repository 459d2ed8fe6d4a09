# The program installed in a folder its user may not write: the terminal commands read the
# data files from the user's data folder, or from the folder --folder or FESTORIN_FOLDER names,
# and a window start keeps its files there instead of failing to write beside the program.
# Called as: bash installed_program.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
data=${FESTORIN_SOURCE_DIR:?}/tests/data/command_line
work=$(mktemp -d)
window=
cleanup() {
  [[ -n $window ]] && kill "$window" 2>/dev/null && wait "$window" 2>/dev/null
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/counted_checks.bash"

user=$(id -un)
installed=$work/installed
mkdir -p "$installed" "$work/home" "$work/shared" "$work/other"
cp "$program" "$(dirname "$program")/festorin-window.so" "$installed/"
chmod 555 "$installed"

# Root may write anywhere: it runs the program without the rights that override permissions.
unprivileged=()
if [[ $(id -u) == 0 ]]; then
  # shellcheck disable=SC2054 # each list of capabilities is one argument
  unprivileged=(setpriv --inh-caps=-dac_override,-dac_read_search,-fowner
    --bounding-set=-dac_override,-dac_read_search,-fowner)
fi
if ! "${unprivileged[@]}" true || "${unprivileged[@]}" test -w "$installed"; then
  echo "cannot make a folder read-only to the program here" >&2
  exit 77
fi

# Runs the installed program without a display; sets status, out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u FESTORIN_FOLDER \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
festorin=("${unprivileged[@]}" "$installed/festorin")

expect() { # status, expected output file ("-" for none), what
  [[ $status == "$1" ]] || fail "$3: exit status $status, not $1 (stderr: $err)"
  [[ $2 == - ]] || diff <(echo "$out") "$2" >&2 || fail "$3: wrong output"
}

place() { # folder, group fixture, private fixture
  mkdir -p "$1"
  cp "$data/$2" "$1/festori0.INI"
  cp "$data/$3" "$1/festorin$user.ini"
}

run "${festorin[@]}" --help
[[ $status == 0 && $out == *"--folder ORDNER"* && $out == *FESTORIN_FOLDER* ]] ||
  fail "--help does not tell of --folder: $out"

# --- nothing anywhere yet: the default holidays, and no folder made by a command that only reads
run "${festorin[@]}" --holidays 2025
expect 0 "$data/default_holidays_2025.txt" "--holidays without data files"
run "${festorin[@]}" --report
expect 0 - "--report without data files"
[[ -z $out && -z $err ]] || fail "--report without data files printed: $out / $err"
[[ -z $(ls -A "$work/home") ]] || fail "a reading command made files: $(ls -RA "$work/home")"

# --- the user's data folder, under HOME or XDG_DATA_HOME
place "$work/home/.local/share/festorin" report_group.ini report_private.ini
run "${festorin[@]}" --report --date 2001-12-17
expect 0 "$data/report_2001-12-17.txt" "--report from ~/.local/share/festorin"
place "$work/xdg/festorin" holidays_group.ini iso_dates_private.ini
run env XDG_DATA_HOME="$work/xdg" "${festorin[@]}" --holidays 2025
expect 0 "$data/holidays_2025_iso.txt" "--holidays from \$XDG_DATA_HOME/festorin"

# --- a shared folder: the option, the variable, and the option before the variable
place "$work/shared" holidays_group.ini iso_dates_private.ini
place "$work/other" report_group.ini report_private.ini
run "${festorin[@]}" --holidays 2025 --folder "$work/shared"
expect 0 "$data/holidays_2025_iso.txt" "--holidays --folder"
run env FESTORIN_FOLDER="$work/other" "${festorin[@]}" --report --date 2001-12-17
expect 0 "$data/report_2001-12-17.txt" "--report with FESTORIN_FOLDER"
run env FESTORIN_FOLDER="$work/other" "${festorin[@]}" --folder="$work/shared" --holidays 2025
expect 0 "$data/holidays_2025_iso.txt" "--folder before FESTORIN_FOLDER"
run "${festorin[@]}" --ics --folder "$work/other"
[[ $status == 0 && $out == *"SUMMARY:Geburtstag Anna Beispiel"* ]] ||
  fail "--ics --folder: status $status, $out / $err"

# --- a folder that is not there is a wrong command line
for wrong in "--folder=$work/missing" "--folder=$installed/festorin"; do
  run "${festorin[@]}" --report "$wrong"
  expect 2 - "--report $wrong"
  [[ -z $out && $err == *"--folder fehlt oder ist keiner: ${wrong#--folder=}"* ]] ||
    fail "$wrong printed: $out / $err"
done
run env FESTORIN_FOLDER="$work/missing" "${festorin[@]}" --holidays
expect 2 - "FESTORIN_FOLDER missing"
[[ $err == *"FESTORIN_FOLDER fehlt oder ist keiner"* ]] || fail "FESTORIN_FOLDER missing: $err"

# --- a window start makes its files (empty at first) in the user's data folder, made only the
# user's, and runs
rm -rf "$work/home/.local"
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u FESTORIN_FOLDER QT_QPA_PLATFORM=offscreen \
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/runtime" \
  "${festorin[@]}" >"$work/window.out" 2>&1 &
window=$!
mine=$work/home/.local/share/festorin
for _ in $(seq 100); do
  [[ -e $mine/festori0.INI && -e $mine/festorin$user.ini ]] && break
  sleep 0.1
done
[[ -e $mine/festori0.INI && -e $mine/festorin$user.ini ]] ||
  fail "the window start wrote no data files into $mine: $(cat "$work/window.out")"
[[ $(stat -c %a "$mine") == 700 && $(stat -c %a "$work/home/.local") == 700 ]] ||
  fail "the data folder is not only the user's: $(stat -c %a "$mine")"
kill -0 "$window" 2>/dev/null || fail "the window start ended: $(cat "$work/window.out")"
[[ $(ls -A "$installed" | tr '\n' ' ') == "festorin festorin-window.so " ]] ||
  fail "files beside the installed program: $(ls -A "$installed")"

finish "installed program: all checks passed"
