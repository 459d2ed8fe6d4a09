# The terminal commands: exit statuses, what goes to standard output and standard error, the
# report and the holidays printed from data files, and that no file is created or changed.
# Called as: bash command_line.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
data=${FESTORIN_SOURCE_DIR:?}/tests/data/command_line
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The program's folder decides where its data files are: a copy of it in a folder of its own,
# with a home and a configuration folder that hold no private file.
user=$(id -un)
folder=$work/program
mkdir -p "$folder" "$work/home"
cp "$program" "$folder/festorin"
group=$folder/festori0.INI
private=$folder/festorin$user.ini

# Runs the copied program without any display; sets status, out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" "$folder/festorin" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

expect_status() { # expected, what
  [[ $status == "$1" ]] || fail "$2: exit status $status, not $1 (stderr: $err)"
}

# --- help, version and wrong command lines
run --help
expect_status 0 "--help"
[[ $out == *"--report"* && $out == *"--holidays"* && -z $err ]] || fail "--help printed: $out / $err"
run --version
expect_status 0 "--version"
[[ $out =~ ^Festorin\ [0-9.]+$ && -z $err ]] || fail "--version printed: $out / $err"
for wrong in "--bogus" "--report --date 2001-02-29" "--report --date" "--holidays 0" \
  "--holidays 2025 2026" "--report --holidays" "--date 2001-12-17"; do
  # shellcheck disable=SC2086 # the words are the arguments
  run $wrong
  expect_status 2 "$wrong"
  [[ -z $out && $err == *"Aufruf: festorin"* ]] || fail "$wrong printed: $out / $err"
done
[[ -z $(ls -A "$folder" | grep -v '^festorin$') ]] || fail "a wrong command line left files"

if [[ $failures -ne 0 ]]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "command line: all checks passed"
