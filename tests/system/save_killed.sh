# A saver killed at any moment leaves the data file whole, old or new, and the next save
# recovers its lock and temporary file: killed at every system call of a save, at every system
# call of a save that recovers a dead saver's lock, and at random moments.
source "$(dirname "$0")/save_common.bash"
need_strace

killed_at() { # name ordinal content: prints what the saver printed (nothing when killed)
  strace -qq -o /dev/null -e "inject=$1:signal=KILL:when=$2" "$tool" "$data" "$3" || true
}

# After a kill: the file is whole, and a save puts the old content back with nothing left over.
check_after_kill() { # what was killed
  is_one_of "$work/old" "$work/new" || fail "after a kill at $1 the file is neither old nor new"
  cmp -s "$data" "$work/new" && landed=$((landed + 1))
  local out
  out=$(save "$work/old") || true
  [[ $out == ok ]] || fail "the save after a kill at $1 gave: $out"
  only_data_left || fail "after a kill at $1 and a save, left over: $(ls -A "$work/data")"
  kills=$((kills + 1))
}

kills=0 landed=0
trace_save "$work/trace"
while read -r name ordinal _ _; do
  out=$(killed_at "$name" "$ordinal" "$work/new")
  [[ -z $out ]] || fail "the saver was not killed at $name #$ordinal (it printed $out)"
  check_after_kill "$name #$ordinal"
done < <(save_calls "$work/trace")
echo "killed at each of $kills system calls of a save: new content $landed times, old otherwise"

# A dead saver's lock and temporary file, as a kill just before its rename leaves them.
leave_dead_saver() {
  local ordinal
  ordinal=$(save_calls "$work/trace" | awk '$1 == "rename" && $4 == 1 { print $2 }')
  [[ -z $(killed_at rename "$ordinal" "$work/new") ]] || fail "no dead saver left behind"
  [[ $(ls -A "$work/data" | wc -l) == 3 ]] || fail "the dead saver left: $(ls -A "$work/data")"
}
kills=0 landed=0
reset_data
leave_dead_saver
strace -qq -o "$work/recovery" "$tool" "$data" "$work/new" >/dev/null
reset_data
while read -r name ordinal _ _; do
  leave_dead_saver
  out=$(killed_at "$name" "$ordinal" "$work/new")
  [[ -z $out ]] || fail "the recovering saver was not killed at $name #$ordinal ($out)"
  check_after_kill "$name #$ordinal of a recovering save"
done < <(save_calls "$work/recovery")
echo "killed at each of $kills system calls of a save that recovers a dead saver's lock"

# Random moments, with a content that takes a while to write.
seq -f 'new line %g of a long file' 150000 >"$work/new"
reset_data
start=$(date +%s%N)
[[ $(save "$work/new") == ok ]] || fail "the long save failed"
took=$((($(date +%s%N) - start) / 1000)) # microseconds
reset_data
kills=0 landed=0
for _ in $(seq 40); do
  "$tool" "$data" "$work/new" >/dev/null &
  pid=$!
  sleep "$(printf '0.%06d' $((RANDOM * took / 32768 * 5 / 4)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  check_after_kill "a random moment"
done
echo "killed at $kills random moments of a $((took / 1000)) ms save: new content $landed times"
echo "corrupt files: 0"
