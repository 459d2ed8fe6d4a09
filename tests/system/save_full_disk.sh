# Saving onto a small file system that is full or nearly full: the save reports a full disk
# (112), the old file stays as it was and nothing else is left; once there is room it saves.
source "$(dirname "$0")/save_common.bash"

if ! mount -t tmpfs -o size=1m tmpfs "$work/data" 2>/dev/null; then
  # Without the right to mount here, a mount namespace of its own may still allow it.
  if [[ -z ${FESTORIN_IN_NAMESPACE:-} ]] && command -v unshare >/dev/null &&
    unshare --user --map-root-user --mount true 2>/dev/null; then
    rm -rf "$work"
    FESTORIN_IN_NAMESPACE=1 exec unshare --user --map-root-user --mount bash "$0" "$@"
  fi
  skip "cannot mount a tmpfs here"
fi
cleanup() {
  umount "$work/data" 2>/dev/null || true
  rm -rf "$work"
}

[[ $(save "$work/old") == ok ]] || fail "the first save failed"
cmp -s "$data" "$work/old" || fail "the first save did not land"

expect_full() { # what
  local out
  out=$(save "$work/new") || true
  [[ $out == "write-failure 112" ]] || fail "$1: the save gave \"$out\""
  cmp -s "$data" "$work/old" || fail "$1: the old file was changed"
  [[ $(ls -A "$work/data") == $'filler\ng.ini' ]] || fail "$1: left over: $(ls -A "$work/data")"
}

# Full to the last page: even the lock cannot be signed.
dd if=/dev/zero of="$work/data/filler" bs=4k 2>/dev/null || true
expect_full "a full disk"
# Room for the lock, not for the content.
truncate -s -64k "$work/data/filler"
expect_full "a nearly full disk"

rm "$work/data/filler"
[[ $(save "$work/new") == ok ]] || fail "no save once there is room"
cmp -s "$data" "$work/new" || fail "the save with room did not land"
echo "full and nearly full disk: write failure 112, old file intact, nothing left over"
