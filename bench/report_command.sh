#!/usr/bin/env bash
# Times `festorin --report` as a whole process over a private and a group file of 100,000
# entries each (ENTRIES=n for another size), with hyperfine when it is installed, else with a loop of runs.
# Called as: bash bench/report_command.sh <festorin binary> [runs] [folder to keep the files in]
set -euo pipefail
program=${1:?festorin binary}
runs=${2:-30}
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
# sometimes a note, names in Windows-1252 (0xFC is "ü").
generate() { # seed, own section header, comment line
  awk -v seed="$1" -v n="$entries" -v header="$2" -v comment="$3" 'BEGIN {
    srand(seed)
    split("Anna Bernd Claudia Dieter Erika Frank Gisela Hans Ingrid J\374rgen", first, " ")
    split("M\374ller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann", last, " ")
    if (comment != "") printf "%s\r\n", comment
    printf "%s\r\n", header
    for (i = 0; i < n; i++) {
      pick = int(rand() * 2147483647)
      year = pick % 7 == 0 ? "0004" : sprintf("%04d", 1920 + pick % 90)
      line = sprintf("%s\t%s\t%02d.%02d.%s", first[1 + pick % 10], last[1 + int(pick / 10) % 10],
                     1 + pick % 28, 1 + int(pick / 28) % 12, year)
      if (pick % 3 == 0) line = line "\tHochzeitstag"
      if (pick % 3 != 1) line = line (pick % 3 == 0 ? "" : "\t") "\tTel. 0171 2345678, Gartenstra\337e 12"
      printf "%s\r\n", line
    }
    if (header == "[Festorin-Liste]" && comment != "") {
      printf "\r\n[Feiertage]\r\nNeujahr\t\t01.01.0004\r\nOstersonntag\to\t01.01.0004\r\n"
      printf "Heiligabend\t\t24.12.0004\r\n"
    }
  }'
}
LC_ALL=C generate 7 "[Festorin-Liste]" ";$user" >"$folder/festori0.INI"
LC_ALL=C generate 11 "[Festorin-Liste]" "" >"$folder/festorin$user.ini"
printf '\r\n[Festorin-Option]\r\nVorausTage=30\r\nZur\374ckTage=10\r\n' >>"$folder/festorin$user.ini"

command=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 TZ=Europe/Berlin "$folder/festorin" --report --date 2001-12-17)
lines=$("${command[@]}" 2>/dev/null | wc -l)
echo "report lines: $lines"

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/times.json" \
    "${command[*]}" --output=null
  python3 - "$work/times.json" <<'PY' 2>/dev/null || true
import json, statistics, sys
t = json.load(open(sys.argv[1]))["results"][0]["times"]
print(f"min {min(t) * 1000:.1f} ms, median {statistics.median(t) * 1000:.1f} ms")
PY
else
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "${command[@]}" >/dev/null 2>&1
    times+=($((($(date +%s%N) - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "min %d ms, median %d ms over %d runs\n", t[1], t[int((NR + 1) / 2)], NR }'
fi
