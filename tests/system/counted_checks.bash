# Shared by the system tests that count their failed checks and go on after one: sourced, not
# run.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the script: status 1 after a failed check, else the summary $1 on standard output.
finish() {
  if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1"
}
