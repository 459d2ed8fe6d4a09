# A whole save as the save command does it (the private file, then the group file), killed at
# each of its system calls, and failing with EIO or ENOSPC in each of its writes, syncs, closes
# and renames: the group file always reads whole with the program's reader, with the entries
# of before or after the save, nothing is left behind, and the next save keeps every entry.
source "$(dirname "$0")/save_common.bash"
need_strace

files_tool=${2:?build folder}/tests/data_files_tool
[[ -x $files_tool ]] || fail "$files_tool is not built"
program=$work/data/festorin

run() { "$files_tool" "$program" "$@"; }
save_2000_under() { # strace injection: prints what the save printed
  strace -qq -o /dev/null -e "inject=$1" "$files_tool" "$program" save 2000 || true
}

# Before every save: 200 group entries and the default holidays.
[[ $(run save 200) == saved ]] || fail "the first save failed"
cp -rp "$work/data" "$work/before"
restore() {
  rm -rf "$work/data"
  cp -rp "$work/before" "$work/data"
}
old="200 30 0"
new="2200 30 0"

only_data_files_left() {
  [[ $(ls -A "$work/data" | tr '\n' ' ') == "festori0.INI festorinHans.ini " ]]
}

strace -qq -o "$work/trace" "$files_tool" "$program" save 2000 >/dev/null
[[ $(run check) == "$new" ]] || fail "the traced save did not land"

kills=0 landed=0
while read -r name ordinal _ _; do
  restore
  out=$(save_2000_under "$name:signal=KILL:when=$ordinal")
  [[ -z $out ]] || fail "the saver was not killed at $name #$ordinal (it printed $out)"
  state=$(run check)
  [[ $state == "$old" || $state == "$new" ]] ||
    fail "after a kill at $name #$ordinal the group file reads as: $state"
  [[ $state == "$new" ]] && landed=$((landed + 1))
  # The next save recovers the dead saver's lock and loses nothing.
  [[ $(run save 0) == saved ]] || fail "no save after a kill at $name #$ordinal"
  [[ $(run check) == "$state" ]] || fail "the save after a kill at $name #$ordinal lost entries"
  only_data_files_left || fail "after a kill at $name #$ordinal, left over: $(ls -A "$work/data")"
  kills=$((kills + 1))
done < <(save_calls "$work/trace")
echo "killed at each of $kills system calls of a save: new group file $landed times, old otherwise"

faults=0
for error in EIO ENOSPC; do
  case $error in EIO) code=1117 ;; ENOSPC) code=112 ;; esac
  while read -r name ordinal _ own; do
    case $name in write | fsync | close | rename) ;; *) continue ;; esac
    [[ $own == 1 ]] || continue
    what="$error in $name #$ordinal"
    restore
    out=$(save_2000_under "$name:error=$error:when=$ordinal")
    state=$(run check)
    case $out in
      saved) [[ $state == "$new" ]] || fail "$what: saved, but the group file reads as: $state" ;;
      "write-failure $code")
        [[ $state == "$old" || $state == "$new" ]] ||
          fail "$what: the group file reads as: $state" ;;
      *) fail "$what: the save gave \"$out\"" ;;
    esac
    only_data_files_left || fail "$what: left over: $(ls -A "$work/data")"
    faults=$((faults + 1))
  done < <(save_calls "$work/trace")
done
echo "$faults injected faults: each reported or harmless, the group file always whole"
echo "corrupt group files: 0"
