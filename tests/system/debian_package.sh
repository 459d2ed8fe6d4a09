# The Debian package built by cpack: its name, version and dependencies, the files it holds,
# and that apt could install it here.
# Called as: bash debian_package.sh <festorin binary> <build dir>
set -uo pipefail
program=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/counted_checks.bash"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
packages=("$work"/*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || { fail "not one package: ${packages[*]}"; exit 1; }
deb=${packages[0]}

# --- the control fields: the version is the one the program prints
field() { dpkg-deb -f "$deb" "$1"; }
version=$("$program" --version)
version=${version#Festorin }
arch=$(dpkg --print-architecture)
[[ $(field Package) == festorin ]] || fail "package name $(field Package)"
[[ $(field Version) == "$version" ]] || fail "package version $(field Version), the program's $version"
[[ $(field Architecture) == "$arch" ]] || fail "architecture $(field Architecture)"
[[ $(basename "$deb") == "festorin_${version}_$arch.deb" ]] || fail "file name $(basename "$deb")"
depends=$(field Depends)
# The libraries come from dpkg-shlibdeps, the run-time plugins and texts are named.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libqt6network6 qt6-translations-l10n fonts-liberation; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
    fail "Depends lacks $needed: $depends"
done
[[ $(field Recommends) == *qt6-wayland* ]] || fail "qt6-wayland is not recommended"

# --- the files: under /usr, the same set an installation gives, the binaries stripped
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$work/files"
id=$(sed -n 's|^usr/share/applications/\(.*\)\.desktop$|\1|p' "$work/files")
[[ -n $id ]] || fail "no desktop entry in the package"
module=$(grep '/festorin/festorin-window.so$' "$work/files")
[[ $module == usr/lib/* ]] || fail "the window module is at $module"
expected=(usr/bin/festorin "$module" "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/festorin.1 usr/share/bash-completion/completions/festorin)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) "$work/files" ||
  fail "packaged files differ from the expected ones (< missing, > unexpected)"
dpkg-deb -x "$deb" "$work/root"
for binary in usr/bin/festorin "$module"; do
  [[ -z $(readelf -S "$work/root/$binary" | grep -F .debug_info) ]] || fail "$binary is not stripped"
done
[[ $(stat -c %a "$work/root/usr/bin/festorin") == 755 ]] || fail "the program's mode"
# The packaged program finds its packaged module.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" "$work/root/usr/bin/festorin" \
  >/dev/null 2>"$work/err"
[[ $(cat "$work/err") == "festorin: keine Anzeige"* ]] || fail "the packaged program: $(cat "$work/err")"

# --- apt resolves its dependencies from what this machine has
apt-get install -s "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get cannot install the package"; }

finish "$(basename "$deb"): ${#expected[@]} files; Depends: $depends"
