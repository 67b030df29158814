#!/usr/bin/env bash
# Installs the built project into a fresh prefix and checks what a desktop sees of it: the
# menu entry, the software-centre description, the manual pages, the icons and the hand
# pointer; then, when dpkg-deb is there, builds the Debian package and reads its contents.
#
# Usage: check-install.sh PREFIX BUILD_DIR
# PREFIX is emptied first, so it must be a folder that this script made (or none yet).
# The package is built in PREFIX-deb. BUILD_DIR/install_manifest.txt, the list that a real
# install leaves for uninstalling, is kept as it was.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "Usage: $0 PREFIX BUILD_DIR" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
app_id=com.zozaveved.Zozaveved
marker=.zozaveved-install-check
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Never empty a folder that is not ours.
if [ "$prefix" = / ] || { [ -e "$prefix" ] && [ ! -e "$prefix/$marker" ] \
    && [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; }; then
  echo "$prefix exists and was not made by this check; not emptying it." >&2
  exit 2
fi

manifest="$build/install_manifest.txt"
saved_manifest=$(mktemp "$build/.install_manifest.XXXXXX")
had_manifest=false
if [ -e "$manifest" ]; then
  cp -p "$manifest" "$saved_manifest"
  had_manifest=true
fi
restore_manifest() {
  if $had_manifest; then
    mv -f "$saved_manifest" "$manifest"
  else
    rm -f "$manifest" "$saved_manifest"
  fi
}
trap restore_manifest EXIT

rm -rf "$prefix"
mkdir -p "$prefix"
touch "$prefix/$marker"

echo "== Installing into $prefix"
if ! log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "$log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

share="$prefix/share"
expected=(
  "bin/zozaveved"
  "bin/zozaveved-make"
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/man/man1/zozaveved.1"
  "share/man/man1/zozaveved-make.1"
  "share/zozaveved/HAND-M.CUR"
  "share/zozaveved/screenshots/preview.png"
  "share/doc/zozaveved/copyright"
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
echo "== Installed files"
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file is missing"
done
for program in zozaveved zozaveved-make; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

echo "== Icon sizes"
for size in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -s "$png" ] || continue
  # The width and height of a PNG are the two big-endian words after "IHDR".
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not-png")' "$png")
  [ "$got" = "${size}x${size}" ] || fail "$png is $got, not ${size}x${size}"
done

echo "== desktop-file-validate"
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

echo "== appstreamcli validate-tree"
# The description, its desktop entry and its icons, taken together.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

echo "== man"
for page in zozaveved zozaveved-make; do
  warnings=$(MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1" 2>&1 >/dev/null) \
    || fail "man cannot render $page.1"
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done

echo "== The hand pointer, read as the program reads it"
"$build/desktop/check-cursor" "$share/zozaveved/HAND-M.CUR" 32 32 8 0 || fail "HAND-M.CUR"
cmp -s "$share/zozaveved/HAND-M.CUR" "$build/HAND-M.CUR" \
  || fail "the installed HAND-M.CUR differs from the one beside the program"

if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
  echo "== Debian package"
  packages="$prefix-deb"
  rm -rf "$packages"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$packages" >"$packages.log" 2>&1 \
    || { cat "$packages.log" >&2; fail "cpack"; }
  rm -f "$packages.log"
  shopt -s nullglob
  debs=("$packages"/zozaveved_*.deb)
  shopt -u nullglob
  if [ ${#debs[@]} -ne 1 ]; then
    fail "cpack made ${#debs[@]} packages named zozaveved_*.deb"
  else
    deb=${debs[0]}
    echo "$(basename "$deb")"
    contents=$(dpkg-deb -c "$deb")
    for file in "${expected[@]}"; do
      grep -q " \./usr/$file\$" <<<"$contents" || fail "the package lacks /usr/$file"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libreoffice-writer-nogui fonts-liberation2 fonts-urw-base35 \
        fonts-linuxlibertine fonts-ebgaramond fonts-lato libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
      grep -qw -- "$needed" <<<"$depends" || fail "the package does not depend on $needed"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = zozaveved ] || fail "the package is not named zozaveved"
  fi
  # The staging copy is large and of no further use; the package stays for a look.
  rm -rf "$packages/_CPack_Packages"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every install check passed."
