#!/usr/bin/env bash
# Times `festorin --report` as a whole process beside gcal, the calendar program of the terminal,
# on the same birthdays: ENTRIES (default 100,000) in the group file and in a gcal resource file,
# the report of 14 March 2024 with 21 days ahead and none back, gcal's list of the same 22 days.
# Prints the median wall times, their ratio and both peak memories. Needs hyperfine, gcal and
# GNU time (apt install hyperfine gcal time).
# Called as: bash bench/report_command.sh <festorin binary> [runs] [folder to keep the files in]
set -euo pipefail
program=${1:?festorin binary}
runs=${2:-10}
entries=${ENTRIES:-100000}
if [[ -n ${3:-} ]]; then
  work=$3
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

user=$(id -un)
folder=$work/program
mkdir -p "$folder" "$work/home"
cp "$program" "$folder/festorin" # a terminal command needs no window module

# Entries as people keep them: dates over the whole year, some without a year, often an event,
# sometimes a note, names in Windows-1252 (0xFC is "ü"). Every name is another, as gcal lists a
# text only once a day.
LC_ALL=C awk -v n="$entries" -v user="$user" -v group="$folder/festori0.INI" \
  -v own="$folder/festorin$user.ini" -v rc="$work/dates.rc" 'BEGIN {
  srand(7)
  split("Anna Bernd Claudia Dieter Erika Frank Gisela Hans Ingrid J\374rgen", first, " ")
  split("M\374ller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann", last, " ")
  printf ";%s\r\n[Festorin-Liste]\r\n", user >group
  for (i = 0; i < n; i++) {
    pick = int(rand() * 2147483647)
    day = 1 + pick % 28
    month = 1 + int(pick / 28) % 12
    year = pick % 7 == 0 ? "0004" : sprintf("%04d", 1920 + pick % 90)
    name = first[1 + pick % 10] "\t" last[1 + int(pick / 10) % 10] i
    line = sprintf("%s\t%02d.%02d.%s", name, day, month, year)
    if (pick % 3 == 0) line = line "\tHochzeitstag"
    if (pick % 3 != 1) line = line (pick % 3 == 0 ? "" : "\t") "\tTel. 0171 2345678, Gartenstra\337e 12"
    printf "%s\r\n", line >group
    gsub("\t", " ", name)
    printf "0000%02d%02d %s\n", month, day, name >rc
  }
  printf "\r\n[Feiertage]\r\nNeujahr\t\t01.01.0004\r\nOstersonntag\to\t01.01.0004\r\n" >group
  printf ";%s\r\n[Festorin-Liste]\r\n\r\n[Festorin-Option]\r\nVorausTage=21\r\nZur\374ckTage=0\r\n", user >own
}'

festorin=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 TZ=Europe/Berlin "$folder/festorin" --report --date 2024-03-14)
gcal=(gcal --resource-file="$work/dates.rc" %20240314 -cdl21+)
echo "report lines: festorin $("${festorin[@]}" 2>/dev/null | wc -l), gcal $("${gcal[@]}" | wc -l)"

hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/times.json" --output=null \
  "${festorin[*]}" "${gcal[*]}" >/dev/null
python3 - "$work/times.json" <<'PY'
import json, statistics, sys
festorin, gcal = (statistics.median(r["times"]) * 1000 for r in json.load(open(sys.argv[1]))["results"])
print(f"median festorin {festorin:.1f} ms, gcal {gcal:.1f} ms, ratio {festorin / gcal:.2f}")
PY
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo "peak memory: festorin $(peak "${festorin[@]}") KB, gcal $(peak "${gcal[@]}") KB," \
  "group file $(($(stat -c %s "$folder/festori0.INI") / 1024)) KB"
