# festorin --notify: the report's lines of today and the coming days as one desktop notification,
# sent to the tests' notification service on a private session bus; without a service the
# command says so and fails.
# Called as: bash notify.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
build=${2:?build folder}
service=$build/tests/notification_service_tool
data=${FESTORIN_SOURCE_DIR:?}/tests/data/command_line
command -v dbus-run-session >/dev/null || exit 77

work=$(mktemp -d)
service_pid=
trap '[[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/counted_checks.bash"

user=$(id -un)
folder=$work/program
mkdir -p "$folder" "$work/home"
cp "$program" "$(dirname "$program")/festorin-window.so" "$folder/"
cp "$data/report_group.ini" "$folder/festori0.INI"
cp "$data/report_private.ini" "$folder/festorin$user.ini"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    "$folder/festorin" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

if [[ ${3:-} != --on-bus ]]; then
  # The notifications come through QtDBus, which needs none of Qt's GUI libraries.
  # A report in a login script loads neither the GUI nor D-Bus: --notify takes D-Bus from the
  # window module.
  ! ldd "$program" | grep -qE 'libQt6(Gui|Widgets|DBus)' ||
    fail "the terminal program links Qt's GUI or D-Bus"
  # The test environment points at no bus.
  run --notify --date 2001-12-17
  [[ $status == 1 && -z $out && $err == *$'\nfestorin: keine Benachrichtigung gesendet: '* ]] ||
    fail "--notify without a bus: status $status, $out / $err"
  dbus-run-session --config-file="$FESTORIN_SOURCE_DIR/tests/dbus/session.conf" -- \
    bash "$0" "$program" "$build" --on-bus 2>&1 | grep -v "Failed to set fd limit" >&2
  [[ ${PIPESTATUS[0]} == 0 ]] || fail "on the private bus"
  exit $((failures != 0))
fi

# No service on the bus yet.
run --notify --date 2001-12-17
[[ $status == 1 && -z $out && $err == *"kein Benachrichtigungsdienst antwortet"* ]] ||
  fail "--notify without a service: status $status, $out / $err"

# The service says when it holds its name.
mkfifo "$work/ready"
"$service" "$work/received" >"$work/ready" &
service_pid=$!
read -r -t 20 line <"$work/ready"
[[ ${line:-} == ready ]] || {
  echo "FAIL: the notification service did not start" >&2
  exit 1
}

# What the service records of a notification from the program: application, icon, summary, no
# actions (no window waits for one), the body.
notification() { printf 'Festorin\nde.festorin.Festorin\nFestorin\n\n%s\n--\n' "$1"; }
run --notify --date 2001-12-17
[[ $status == 0 && -z $out ]] || fail "--notify: status $status, $out / $err"
expected=$(notification $'Alles Gute zum Geburtstag Bernd Muster!
In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.
In 16 Tagen, am 02.01.2002, hat Clara Probe 12.Hochzeitstag.')
run --notify --date 2001-12-17 --ahead 7
[[ $status == 0 ]] || fail "--notify --ahead 7: status $status, $err"
expected+=$'\n'$(notification $'Alles Gute zum Geburtstag Bernd Muster!
In 7 Tagen, am 24.12.2001, hat Dora Test Geburtstag.')
# Past days alone give no notification.
run --notify --date 2001-12-18 --ahead 0
[[ $status == 0 && -z $out && $err != *Benachrichtigung* ]] ||
  fail "--notify of past days only: status $status, $err"
diff <(echo "$expected") "$work/received" >&2 || fail "the service got other notifications"

finish "notify: all checks passed"
