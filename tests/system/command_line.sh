# The terminal commands: exit statuses, what goes to standard output and standard error, the
# report and the holidays printed from data files, and that no file is created or changed.
# Called as: bash command_line.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
data=${FESTORIN_SOURCE_DIR:?}/tests/data/command_line
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/counted_checks.bash"

# The program's folder decides where its data files are: a copy of it in a folder of its own,
# with a home and a configuration folder that hold no private file.
user=$(id -un)
folder=$work/program
mkdir -p "$folder" "$work/home"
cp "$program" "${program%/*}/festorin-window.so" "$folder"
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
for wrong in "--report --bogus" "--report --date 2001-02-29" "--report --date" "--holidays 0" \
  "--holidays 2025 2026" "--report --holidays" "--date 2001-12-17"; do
  # shellcheck disable=SC2086 # the words are the arguments
  run $wrong
  expect_status 2 "$wrong"
  [[ -z $out && $err == *"Aufruf: festorin"* ]] || fail "$wrong printed: $out / $err"
done
[[ -z $(ls -A "$folder" | grep -v -e '^festorin$' -e '^festorin-window.so$') ]] || fail "a wrong command line left files"
# Output that cannot be written is a failure, not a printed text.
"$folder/festorin" --version >/dev/full 2>"$work/err"
status=$?
[[ $status == 1 && $(cat "$work/err") == *"Ausgabe"* ]] || fail "--version to a full disk: $status"

# --- a window start loads the window module, also from a copy of the program placed elsewhere;
# without a display it says so
run
expect_status 1 "a window start without a display"
[[ -z $out && $err == "festorin: keine Anzeige"* ]] || fail "window start without a display: $err"
# A first parameter that is none of the options is the window start's, as "?" is.
for first in "-x" "--bogus --report" "/?" "irgendwas"; do
  # shellcheck disable=SC2086 # the words are the arguments
  run $first
  expect_status 1 "window start with $first"
  [[ -z $out && $err == "festorin: keine Anzeige"* ]] || fail "window start with $first: $out / $err"
done

# What the program's folder and the home folder hold: names, sizes and modification times.
snapshot() { (cd "$work" && find program home -printf '%p %s %T@\n' | sort); }
place() { # group fixture, private fixture (either may be "-" for no file)
  rm -f "$group" "$private"
  [[ $1 == - ]] || cp "$data/$1" "$group"
  [[ $2 == - ]] || cp "$data/$2" "$private"
}

# --- the report of a given day, read as a start reads the files, in month order
place report_group.ini report_private.ini
before=$(snapshot)
run --report --date 2001-12-17
expect_status 0 "--report --date"
diff <(echo "$out") "$data/report_2001-12-17.txt" >&2 || fail "--report --date: wrong report"
[[ $err == *"Zeile: Max Muster"*"31.02.1990 ist kein gültiges (german) Datum!"* ]] ||
  fail "--report: the invalid date was not reported on stderr: $err"
[[ $err != *"Ohne Datum"* ]] || fail "--report: an entry without a date was reported: $err"
[[ $err == *"Zeile: Kaputt x+1"*"ist keine gültige Formel!"* ]] ||
  fail "--report: the invalid rule was not reported on stderr: $err"
[[ $err != *$'\r'* ]] || fail "--report: carriage returns on stderr"
[[ $(snapshot) == "$before" ]] || fail "--report created, stamped or changed a file"

# --ahead and --back take the place of the settings' days for one report.
for case in "--ahead 7 --back 1|Gestern, am 16.12.2001, wurde Gerd Gruppe 51.
Gestern, am 16.12.2001, wurde Paul Privat 11.
Alles Gute zum Geburtstag Bernd Muster!
In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag." \
  "--ahead=0 --back=0|Alles Gute zum Geburtstag Bernd Muster!" \
  "--back 20 --ahead 6|Vorgestern, am 15.12.2001, wurde Anna Beispiel 40.
Gestern, am 16.12.2001, wurde Gerd Gruppe 51.
Gestern, am 16.12.2001, wurde Paul Privat 11.
Alles Gute zum Geburtstag Bernd Muster!"; do
  # shellcheck disable=SC2086 # the words are the arguments
  run --report --date 2001-12-17 ${case%%|*}
  expect_status 0 "--report ${case%%|*}"
  [[ $out == "${case#*|}" ]] || fail "--report ${case%%|*} printed: $out"
done
for wrong in "--ahead 365" "--back -1" "--ahead" "--back zehn"; do
  # shellcheck disable=SC2086 # the words are the arguments
  run --report $wrong
  expect_status 2 "--report $wrong"
  [[ -z $out && $err == "festorin: "*"Tagen (0 bis 364)"*"Aufruf: festorin"* ]] ||
    fail "--report $wrong printed: $out / $err"
done

# Without --date the report is today's. (A sanitizer build must let faketime load first.)
env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  faketime '2001-12-17 08:30:00' "$folder/festorin" --report >"$work/out" 2>/dev/null
diff "$work/out" "$data/report_2001-12-17.txt" >&2 || fail "--report: not today's report"

# --- no data files at all: an empty report, the default holidays, and nothing created
place - -
before=$(snapshot)
run --report
expect_status 0 "--report without files"
[[ -z $out && -z $err ]] || fail "--report without files printed: $out / $err"
run --holidays 2025
expect_status 0 "--holidays 2025"
diff <(echo "$out") "$data/default_holidays_2025.txt" >&2 || fail "--holidays: default table"
[[ $(snapshot) == "$before" ]] || fail "reading missing files created one"
run --holidays
[[ $status == 0 && $(echo "$out" | head -1) == "01.01.$(date +%Y)"$'\t'Neujahr ]] ||
  fail "--holidays without a year: $out"

# --- the group file's own holidays, in the private file's date pattern
place holidays_group.ini iso_dates_private.ini
run --holidays 2025
expect_status 0 "--holidays with the group file's holidays"
diff <(echo "$out") "$data/holidays_2025_iso.txt" >&2 || fail "--holidays: group file holidays"

# --- the calendar file: every person's date, and the moving holidays of the years around
place report_group.ini report_private.ini
before=$(snapshot)
run --ics
expect_status 0 "--ics"
[[ $out == "BEGIN:VCALENDAR"* && $out == *"SUMMARY:Geburtstag Anna Beispiel"* &&
  $out == *"SUMMARY:Hochzeitstag Clara Probe"* ]] || fail "--ics printed: $out / $err"
[[ $(snapshot) == "$before" ]] || fail "--ics changed files"
place - -
out=$(env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  faketime '2026-03-01 08:30:00' "$folder/festorin" --ics --years 1)
# One line per event: its start and its summary.
easter=$(tr -d '\r' <<<"$out" | awk -F: '/^DTSTART/ { d = $2 } /^SUMMARY/ { s = $2 }
  /^END:VEVENT/ { print d, s }' | grep ' Ostern$' | sort | tr '\n' ' ')
[[ $easter == "20250420 Ostern 20260405 Ostern 20270328 Ostern " ]] ||
  fail "--ics --years 1: Easter on $easter"

# --- a data file that cannot be opened ends the command as it ends a start
place - report_private.ini
mkdir "$group"
run --report
expect_status 1 "unreadable group file"
[[ -z $out && $err == "Die Datei $group konnte aufgrund eines Zugriffsfehlers ("*") nicht geöffnet werden."* ]] ||
  fail "unreadable group file printed: $out / $err"
rmdir "$group"

finish "command line: all checks passed"
