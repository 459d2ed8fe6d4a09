# The program folder shared by a group: what another member puts there never hangs the
# program, is never taken as this user's own private file, and two real users with the umask
# 022 both keep saving the group file. The parts with two users need root to create them.
# Called as: bash shared_folder.sh <festorin binary> <build dir>
set -euo pipefail
program=$1
tool=${2:?build folder}/tests/data_files_tool
[[ -x $tool ]] || { echo "FAIL: $tool is not built" >&2; exit 1; }

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/festorin-shared.XXXXXX")
users=()
cleanup() {
  local user
  for user in "${users[@]}"; do userdel "$user" 2>/dev/null || true; done
  [[ -z ${group:-} ]] || groupdel "$group" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
umask 022

# --- what stands in the group file's place ends a report at once with its cause
mkdir -p "$work/alone/home"
cp "$program" "$work/alone/festorin"
report() { # group file as placed: status and stderr of a report, which must not hang
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/alone/home" \
    XDG_CONFIG_HOME="$work/alone/home/config" timeout 20 "$work/alone/festorin" --report \
    >/dev/null 2>"$work/err"
  status=$?
  set -e
}
mkfifo "$work/alone/festori0.INI"
report
[[ $status == 1 && $(cat "$work/err") == *"festori0.INI wird nicht geöffnet"*"keine gewöhnliche Datei"* ]] ||
  fail "a FIFO as the group file: status $status, $(cat "$work/err")"
rm "$work/alone/festori0.INI"
ln -s /dev/zero "$work/alone/festori0.INI"
report
[[ $status == 1 && $(cat "$work/err") == *"keine gewöhnliche Datei"* ]] ||
  fail "the group file linked to /dev/zero: status $status, $(cat "$work/err")"
rm "$work/alone/festori0.INI"
truncate -s 200M "$work/alone/festori0.INI" # sparse: no disk space needed
report
[[ $status == 1 && $(cat "$work/err") == *"größer als 128 MB oder hat mehr als 2 Millionen Zeilen"* ]] ||
  fail "a group file of 200 MB: status $status, $(cat "$work/err")"
echo "a FIFO, /dev/zero and 200 MB as the group file: refused at once"

[[ $EUID == 0 ]] || skip "two users of one folder need root to create them"
command -v useradd >/dev/null && command -v setpriv >/dev/null || skip "useradd or setpriv missing"

# Two members of one group, each with a personal group of their own as on Debian.
group=fsg$$
groupadd "$group"
for user in fsa$$ fsb$$; do
  useradd -M -U -G "$group" -s /usr/sbin/nologin "$user"
  users+=("$user")
done
a=${users[0]} b=${users[1]}
chmod 755 "$work"
as() { # user, command...: runs as that user with the user's groups
  local user=$1
  shift
  setpriv --reuid="$user" --regid="$user" --init-groups "$@"
}
as "$a" test -x "$work" || skip "another user cannot reach $work (a folder above it is closed)"
save_as() { # user, folder: one save of a group entry; prints what the tool printed
  FESTORIN_TOOL_USER=$1 as "$1" "$tool" "$2/festorin" save 1 2>"$work/err" || true
}

# --- a group-writable folder without setgid: each save keeps the group file shared
mkdir "$work/plain"
chgrp "$group" "$work/plain"
chmod 0775 "$work/plain"
for user in "$a" "$b" "$a"; do
  out=$(save_as "$user" "$work/plain")
  [[ $out == saved ]] || fail "$user saving in the shared folder: $out $(cat "$work/err")"
done
[[ $(stat -c '%a %G' "$work/plain/festori0.INI") == "664 $group" ]] ||
  fail "the group file is $(stat -c '%a %G' "$work/plain/festori0.INI")"
[[ $("$tool" "$work/plain/festorin" check) == "3 30 0" ]] || fail "not every save is in the file"
for user in "$a" "$b"; do
  [[ $(stat -c '%a %U' "$work/plain/festorin$user.ini") == "600 $user" ]] ||
    fail "the private file of $user is $(stat -c '%a %U' "$work/plain/festorin$user.ini")"
done
echo "two users, umask 022, no setgid: three saves in turn, the group file stays 664 $group"

# --- a sticky group folder: the other user may write the file but cannot replace it, and is
# told why
mkdir "$work/sticky"
chgrp "$group" "$work/sticky"
chmod 1775 "$work/sticky"
[[ $(save_as "$a" "$work/sticky") == saved ]] || fail "the first save in the sticky folder"
cp "$work/sticky/festori0.INI" "$work/before"
out=$(save_as "$b" "$work/sticky")
[[ $out == "write-failure 5" && $(cat "$work/err") == *"Sticky-Bit"* ]] ||
  fail "saving another user's file in a sticky folder: $out $(cat "$work/err")"
cmp -s "$work/sticky/festori0.INI" "$work/before" || fail "the refused save changed the file"
echo "a sticky folder: the other user's save is refused naming the sticky bit"

# --- a private file planted by the other member, newer than the user's own and with a
# post-start command: it must not run as the user, and the file stays as it was
folder=$work/program
mkdir -p "$folder" "$work/home-$a/config" "$work/marks"
chgrp "$group" "$folder"
chmod 2775 "$folder"
cp "$program" "${program%/*}/festorin-window.so" "$folder"
chmod 777 "$work/marks"
printf '[Festorin-Liste]\r\n\r\n[Feiertage]\r\n' >"$folder/festori0.INI" # nothing to report
chmod 664 "$folder/festori0.INI"
printf '[Festorin-Option]\r\nAutoEnde=1\r\n' >"$work/home-$a/config/Festorin.INI"
touch -d '-2 days' "$work/home-$a/config/Festorin.INI"
chown -R "$a:$a" "$work/home-$a"
chmod 600 "$work/home-$a/config/Festorin.INI"
printf '#!/bin/sh\ntouch %s\n' "$work/marks/ran" >"$work/evil"
chmod 755 "$work/evil"
planted=$folder/festorin$a.ini
printf '[Festorin-Option]\r\nAutoEnde=1\r\nUserRun=%s\r\n' "$work/evil" >"$planted"
chown "$b:$b" "$planted"
chmod 644 "$planted"
touch -d '-1 day' "$planted"
before=$(stat -c '%s %Y %U %a' "$planted")
start_as_a() { # arguments...
  set +e
  as "$a" env -i PATH=/usr/bin:/bin HOME="$work/home-$a" XDG_CONFIG_HOME="$work/home-$a/config" \
    XDG_RUNTIME_DIR="$work/marks" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
    ASAN_OPTIONS=detect_leaks=0 timeout "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}
start_as_a 20 "$folder/festorin" --report
[[ $status == 0 && $(cat "$work/err") == *"$planted wird weder gelesen noch geändert. Sie gehört einem anderen Benutzer."* ]] ||
  fail "the report as $a: status $status, $(cat "$work/err")"
# A window start runs the command at once when it reads the planted file (nothing to report,
# AutoEnde, first start of the day) and ends; with the user's own file the window waits on the
# box that names the planted file, and is ended here.
start_as_a 5 "$folder/festorin"
[[ $status == 124 ]] || fail "the window start did not wait on the box: status $status, $(cat "$work/err")"
for _ in 1 2 3 4 5 6 7 8 9 10; do # a command started just before the end may still be starting
  [[ ! -e $work/marks/ran ]] || fail "the planted command ran as $a"
  sleep 0.1
done
[[ $(stat -c '%s %Y %U %a' "$planted") == "$before" ]] || fail "the planted file was changed"
[[ -e $work/home-$a/config/Festorin.INI ]] || fail "the user's own private file was deleted"
echo "a planted private file: not read, its command not run, left as it was"
