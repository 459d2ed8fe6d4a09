#!/bin/bash
# Takes the screenshot of the program on a screen scaled to twice the size: the real program,
# beside copies of the fixture files, under Xvfb and openbox, the framed window cut from the
# screen. Usage: tools/screenshots/scaled.sh BUILD_FOLDER OUTPUT.png
set -eu
build=$(realpath "$1")
out=$(realpath "$2")
source=$(dirname "$(realpath "$0")")/../..
tmp=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$tmp"' EXIT

mkdir -p "$tmp/program" "$tmp/home/.config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$build/app/festorin" "$build/app/festorin-window.so" "$tmp/program/"
cp "$source/tests/data/window_group.ini" "$tmp/program/festori0.INI"
cp "$source/tests/data/window_private.ini" "$tmp/program/festorin$(id -un).ini"

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [[ -s $tmp/display ]] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$tmp/display")
openbox --startup "touch $tmp/wm-ready" 2>/dev/null &
pids+=($!)
for _ in $(seq 400); do [[ -e $tmp/wm-ready ]] && break; sleep 0.05; done

HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/runtime \
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
  "$tmp/program/festorin" &
pids+=($!)
# The main window's title begins with "Geburtstage".
for _ in $(seq 100); do xdotool search --name Geburtstage >/dev/null && break; sleep 0.1; done
sleep 1 # until the window has painted
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -trim +repage "$out"
