#!/usr/bin/env bash
# Installs the built project into a fresh prefix and checks what a desktop sees of it: the
# menu entry, the software-centre description, the manual pages, the icons and the hand
# pointer; then, when dpkg-deb is there, builds the Debian package and reads its contents,
# its dependencies and, when lintian is there, what a Debian reviewer's lintian says of it.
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
  "share/man/man1/zozaveved.1.gz"
  "share/man/man1/zozaveved-make.1.gz"
  "share/zozaveved/HAND-M.CUR"
  "share/doc/zozaveved/copyright"
  "share/doc/zozaveved/changelog.Debian.gz"
  "share/lintian/overrides/zozaveved"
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
# Nothing else: a file that nothing reads has no place on the user's system.
unexpected=$(cd "$prefix" && find . -type f ! -name "$marker" | sed 's|^\./||' | sort \
  | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "installed but not expected: $unexpected"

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
# A dock matches the running window to the entry by its class: the application's name, which
# the program sets (as it sets the entry's name for Wayland).
wm_class=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$app_id.desktop")
[ "$wm_class" = Zozaveved ] || fail "StartupWMClass is '${wm_class}', not the window's class Zozaveved"
# The entry and the description speak the windows' languages.
for language in de es fr it pt ru; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$share/applications/$app_id.desktop" \
      || fail "the menu entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$app_id.metainfo.xml" \
    || fail "the description has no summary in $language"
done

echo "== appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

echo "== appstreamcli validate-tree"
# The description, its desktop entry and its icons, taken together.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

echo "== man"
for page in zozaveved zozaveved-make; do
  warnings=$(MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null) \
    || fail "man cannot render $page.1.gz"
  [ -z "$warnings" ] || fail "man warns about $page.1.gz: $warnings"
done

if grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$build/CMakeCache.txt" && command -v dpkg-buildflags >/dev/null; then
  echo "== Debian's optimisation level"
  wanted=$(dpkg-buildflags --get CXXFLAGS | grep -o -- '-O[0-9sgz]*' | tail -n 1)
  while read -r flags; do
    grep -q '^CXX_FLAGS = ' "$flags" || continue
    got=$(sed -n 's/^CXX_FLAGS = //p' "$flags" | grep -o -- ' -O[0-9sgz]*\b\|^-O[0-9sgz]*\b' | tr -d ' ' | tr '\n' ' ')
    [ "$got" = "$wanted " ] || fail "${flags#"$build"/} compiles with ${got:-no -O} where dpkg-buildflags says $wanted"
  done < <(find "$build/base" "$build/core" "$build/windows" "$build/app" "$build/batch" -name flags.make)
fi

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
        fonts-linuxlibertine fonts-ebgaramond fonts-lato fonts-noto-core libqt6core6 libqt6gui6 libqt6widgets6 \
        qt6-qpa-plugins hicolor-icon-theme; do
      grep -qw -- "$needed" <<<"$depends" || fail "the package does not depend on $needed"
    done
    recommends=$(dpkg-deb -f "$deb" Recommends)
    grep -qw -- fonts-noto-cjk <<<"$recommends" || fail "the package does not recommend fonts-noto-cjk"
    # Every face package that the designs and the names use is named in the copyright file.
    for face in fonts-liberation2 fonts-urw-base35 fonts-linuxlibertine fonts-ebgaramond fonts-lato \
        fonts-noto-core fonts-noto-cjk; do
      grep -qw -- "$face" "$share/doc/zozaveved/copyright" || fail "the copyright file does not name $face"
    done
    ar t "$deb" | grep -qx data.tar.xz || fail "the package's data is not compressed with xz: $(ar t "$deb" | tr '\n' ' ')"
    [ "$(dpkg-deb -f "$deb" Package)" = zozaveved ] || fail "the package is not named zozaveved"
    version=$(dpkg-deb -f "$deb" Version)
    [[ "$version" == *-* ]] || fail "the version $version has no Debian revision"
    latest=$(zcat "$share/doc/zozaveved/changelog.Debian.gz" | sed -n '1s/^zozaveved (\(.*\)).*/\1/p')
    [ "$latest" = "$version" ] || fail "the changelog's latest entry is ${latest:-none}, the package $version"

    echo "== dpkg-shlibdeps on the packaged programs"
    unpacked="$packages/unpacked"
    dpkg-deb -x "$deb" "$unpacked"
    mkdir -p "$unpacked/debian" && touch "$unpacked/debian/control"
    needs=$(cd "$unpacked" && dpkg-shlibdeps -O usr/bin/zozaveved usr/bin/zozaveved-make 2>&1 \
      | sed -n 's/^shlibs:Depends=//p') || true
    [ -n "$needs" ] || fail "dpkg-shlibdeps found nothing for the programs"
    # Each library it names must be required by Depends at that version or higher.
    while read -r needed; do
      [ -n "$needed" ] || continue
      name=${needed%% *}
      # The name as plain text: "libstdc++6" holds characters that a pattern reads otherwise.
      given=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//' | awk -v name="$name" '$1 == name' | head -n 1)
      if [ -z "$given" ]; then
        fail "Depends lacks $needed"
      elif [[ "$needed" == *"("* ]]; then
        read -r need_op need_version < <(sed 's/.*(\(.*\)).*/\1/' <<<"$needed")
        read -r given_op given_version < <(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$given") || true
        if [ -z "$given_version" ] || ! dpkg --compare-versions "$given_version" ge "$need_version" \
            || { [ "$need_op" = ">>" ] && [ "$given_op" != ">>" ] \
                 && dpkg --compare-versions "$given_version" eq "$need_version"; }; then
          fail "Depends has $given where the programs need $needed"
        fi
      fi
    done < <(tr ',' '\n' <<<"$needs" | sed 's/^ *//')

    if command -v lintian >/dev/null; then
      echo "== lintian --pedantic"
      if ! report=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
                           "$deb" 2>&1); then
        fail "lintian has something to say of the package"
      fi
      grep -v 'running with root privileges' <<<"$report" || true
    fi
  fi
  # The staging copy is large and of no further use; the package stays for a look.
  rm -rf "$packages/_CPack_Packages" "$packages/unpacked"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Every install check passed."
