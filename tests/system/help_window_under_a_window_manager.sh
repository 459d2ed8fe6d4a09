# The help window under a real X server and window manager, which frames it only after it is
# shown: the framed window must still fit the screen's free area.
set -u
build=$2
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
tmp=$(mktemp -d)
xvfb='' wm=''
cleanup() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
  [[ -s $tmp/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; exit 77; }
  sleep 0.05
done
[[ -s $tmp/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")
# openbox runs its startup command once it manages the screen.
openbox --startup "touch $tmp/wm-ready" >"$tmp/wm.log" 2>&1 &
wm=$!
for _ in $(seq 400); do
  [[ -e $tmp/wm-ready ]] && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -e $tmp/wm-ready ]]; then
  echo "openbox did not start" >&2
  cat "$tmp/wm.log" >&2
  exit 1
fi

# libdbus, which the X11 platform plugin loads, keeps an allocation that LeakSanitizer reports.
printf 'leak:libdbus-1.so\n' >"$tmp/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$tmp/lsan.supp"
QT_QPA_PLATFORM=xcb "$build/tests/tst_help_window" sitsAtTheRightEdgeOverTheFullHeight && exit 0
echo "== Xvfb:" >&2
cat "$tmp/xvfb.log" >&2
echo "== openbox:" >&2
cat "$tmp/wm.log" >&2
exit 1
