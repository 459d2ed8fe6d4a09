# A second start while the program runs and waits in a box of its own start: the second start
# ends at once, without waiting for any box its own start sequence comes to.
# Called as: bash second_start.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
work=$(mktemp -d)
first=
cleanup() {
  [[ -n $first ]] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Both starts share a desktop of their own: offscreen windows, a runtime folder for the
# instance socket that no other test uses.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset DISPLAY WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home" "$work/program"
cp "$program" "${program%/*}/festorin-window.so" "$work/program"
user=$(id -un)

# The group file has a line the reader reports in a box; the private entry stands before the
# date pattern option, and the start, once a day, comes again within a minute (another box).
printf ';%s\r\n[Festorin-Liste]\r\nAnna\tBerg\t15.12.1961\r\nMax\tMuster\r\n' "$user" \
  >"$work/program/festori0.INI"
printf ';%s\r\n[Festorin-Liste]\r\nDora\tTest\t01.01.1980\r\n\r\n[Festorin-Option]\r\n' "$user" \
  >"$work/program/festorin$user.ini"
printf 'EinmalTgl=1\r\nUserDateFormat=yyyy-MM-dd\r\n' >>"$work/program/festorin$user.ini"

"$work/program/festorin" >"$work/first.out" 2>&1 &
first=$!
# The first start is found by its socket, which it takes before it reads any file.
for _ in $(seq 100); do
  [[ -n $(find "$work/runtime" -name 'FestorinProgramm-*' ! -name '*.lock' -print -quit) ]] && break
  sleep 0.1
done
[[ -n $(find "$work/runtime" -name 'FestorinProgramm-*' ! -name '*.lock' -print -quit) ]] ||
  fail "the first start did not take its socket: $(cat "$work/first.out")"

start=$(date +%s%N)
timeout 30 "$work/program/festorin" >"$work/second.out" 2>&1
status=$?
elapsed=$((($(date +%s%N) - start) / 1000000))
[[ $status == 0 ]] ||
  fail "the second start ended with status $status after ${elapsed} ms (124: it waited): $(cat "$work/second.out")"
kill -0 "$first" 2>/dev/null || fail "the first start ended: $(cat "$work/first.out")"
echo "second start: ended after ${elapsed} ms while the first waits in its box"
