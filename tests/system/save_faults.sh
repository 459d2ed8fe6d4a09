# Failed writes, syncs, closes and renames (EIO, ENOSPC) injected into each such call of a
# save: the save reports the write failure with the error's code, the old file stays as it
# was, and neither lock nor temporary file is left; a failure after the rename leaves the new
# file whole.
source "$(dirname "$0")/save_common.bash"
need_strace

trace_save "$work/trace"
runs=0 failures=0
for error in EIO ENOSPC; do
  case $error in EIO) code=1117 ;; ENOSPC) code=112 ;; esac
  while read -r name ordinal when own; do
    case $name in write | fsync | close | rename) ;; *) continue ;; esac
    [[ $own == 1 ]] || continue
    what="$error in $name #$ordinal ($when the rename)"
    out=$(strace -qq -o /dev/null -e "inject=$name:error=$error:when=$ordinal" \
      "$tool" "$data" "$work/new") || true
    if [[ $when == before ]]; then
      # Every failure up to the rename is reported, and the old file stays.
      [[ $out == "write-failure $code" ]] || fail "$what: the save gave \"$out\""
      cmp -s "$data" "$work/old" || fail "$what: the old file was changed"
      failures=$((failures + 1))
    else
      # Syncing the folder may report it; closing the folder or the lock loses nothing.
      [[ $out == ok || $out == "write-failure $code" ]] || fail "$what: the save gave \"$out\""
      cmp -s "$data" "$work/new" || fail "$what: the new file is not whole"
    fi
    only_data_left || fail "$what: left over: $(ls -A "$work/data")"
    runs=$((runs + 1))
    reset_data
  done < <(save_calls "$work/trace")
done
echo "$runs injected faults, $failures before the rename: each reported, old file intact"
