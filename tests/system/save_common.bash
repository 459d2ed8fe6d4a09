# Shared by the scripts that test saving with real processes: sourced, not run.
# Called as: bash <script> <festorin binary> <build dir>

set -euo pipefail

tool=${2:?build folder}/tests/file_store_tool
[[ -x $tool ]] || { echo "FAIL: $tool is not built" >&2; exit 1; }

# Leak checking of a sanitizer build cannot run under ptrace, and a killed saver leaks anyway.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/festorin-save.XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

data=$work/data/g.ini
mkdir "$work/data"
seq -f 'old line %g, the content before the save' 3000 >"$work/old"
seq -f 'new line %g' 5000 >"$work/new"

need_strace() {
  command -v strace >/dev/null || skip "strace is not installed"
  strace -qq -o /dev/null true 2>/dev/null || skip "strace cannot trace here (ptrace is not permitted)"
}

# One save of the content in file $1 (the tool prints its result).
save() { "$tool" "$data" "$1"; }

# Puts the old content in place, by a save of its own.
reset_data() {
  [[ $(save "$work/old") == ok ]] || fail "cannot put the old content in place"
}

is_one_of() { # content files...
  local f
  for f in "$@"; do cmp -s "$data" "$f" && return 0; done
  return 1
}

# Nothing but the data file may be left: no lock, no temporary file.
only_data_left() {
  [[ $(ls -A "$work/data") == g.ini ]]
}

# The system calls of one save in a trace, one a line: name; its ordinal counted from the
# start of the process, as strace counts for injection; "before" or "after" the temporary file
# is renamed in; 1 when the call works on the save's own files (writing, syncing or closing the
# lock, the temporary file or the folder, and the rename), else 0: a sanitizer's own writes
# are no part of the save. The memory allocator's calls are left out: how many of them a process
# makes changes from run to run (under the sanitizer's allocator most of all), so the n-th of
# them is no fixed point of the save.
save_calls() { # trace file
  awk '
    function fd_of(line, fd) {
      fd = line
      sub(/^[a-z_0-9]+\(/, "", fd)
      sub(/[,)].*/, "", fd)
      return fd
    }
    /^getppid\(/ { marks++; next }
    match($0, /^[a-z_0-9]+\(/) {
      name = substr($0, 1, RLENGTH - 1)
      count[name]++
      if (marks != 1 || name ~ /^(mmap|munmap|mremap|mprotect|madvise|brk)$/) next
      own = 0
      if (name == "openat" && ($0 ~ /\.(lock|tmp)", / || $0 ~ /O_DIRECTORY/) &&
          match($0, /= [0-9]+$/))
        mine[substr($0, RSTART + 2)] = 1
      if (name == "write" || name == "fsync" || name == "close")
        own = (fd_of($0) in mine)
      if (name == "close" && own)
        delete mine[fd_of($0)]
      if (name == "rename" && $0 ~ /\.tmp", /)
        own = 1
      print name, count[name], (renamed ? "after" : "before"), own
      if (name == "rename" && own) renamed = 1
    }' "$1"
}

# Traces one save of the new content over the old one.
trace_save() { # trace file
  reset_data
  [[ $(strace -qq -o "$1" "$tool" "$data" "$work/new") == ok ]] || fail "traced save failed"
  reset_data
}
