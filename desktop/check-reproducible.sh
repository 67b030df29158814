#!/usr/bin/env bash
# Checks that the Debian package is the same byte for byte however it is built: two packages
# of one source tree, made in two folders, at two times, under two umasks and time zones.
#
# Given BUILD_DIR, a release build of SOURCE_DIR with its programs built, the first package is
# made from it, and the second by one fresh build in WORK_DIR; otherwise both come from fresh
# builds, one after the other. A fresh build builds only what the package holds, and never
# takes an object from ccache: an object compiled earlier would hide a date or a folder that
# the compiler writes into it. CPack gives the archive's members the modes that the umask
# allows, so it runs under 0022, as Debian's own tools write them. Both packages are dated
# alike (see ReleaseBuild.cmake): the test gives a fresh build BUILD_DIR's date in
# SOURCE_DATE_EPOCH.
#
# Usage: check-reproducible.sh SOURCE_DIR WORK_DIR [BUILD_DIR]
# WORK_DIR is emptied first, so it must be a folder that this script made (or none yet).
set -euo pipefail

if [ $# -ne 2 ] && [ $# -ne 3 ]; then
  echo "Usage: $0 SOURCE_DIR WORK_DIR [BUILD_DIR]" >&2
  exit 2
fi
source_dir=$(realpath "$1")
work=$(realpath -m "$2")
build_dir=${3:+$(realpath "$3")}
marker=.zozaveved-reproducible-check
jobs=$(nproc)

# Never empty a folder that is not ours.
if [ "$work" = / ] || { [ -e "$work" ] && [ ! -e "$work/$marker" ] \
    && [ -n "$(ls -A "$work" 2>/dev/null)" ]; }; then
  echo "$work exists and was not made by this check; not emptying it." >&2
  exit 2
fi
rm -rf "$work"
mkdir -p "$work"
touch "$work/$marker"

# Packages BUILD_DIR's programs into WORK_DIR/NAME; prints the package's path.
package_build() {
  local name=$1 folder=$2
  local log="$work/$name.log"
  (cd "$work" && umask 0022 && cpack -G DEB --config "$folder/CPackConfig.cmake" -B "$work/$name/package") \
    >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "FAIL: package $name" >&2; exit 1; }
  local debs=("$work/$name"/package/zozaveved_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] \
    || { echo "FAIL: $name made no single package" >&2; exit 1; }
  echo "${debs[0]}"
}

# Configures, builds and packages in WORK_DIR/NAME, without ccache; prints the package's path.
build_package() {
  local name=$1 folder="$work/$1"
  local log="$work/$name.log"
  echo "== Build $name in $folder ($(date -u +%H:%M:%S), umask $(umask), TZ=${TZ:-unset})" >&2
  {
    env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER CCACHE_DISABLE=1 \
      cmake -S "$source_dir" -B "$folder" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      && CCACHE_DISABLE=1 cmake --build "$folder" -j "$jobs" --target zozaveved_package_files
  } >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "FAIL: build $name" >&2; exit 1; }
  package_build "$name" "$folder"
}

# The second package: under an umask and a time zone other than the first's.
other_umask=0002
[ "$(umask)" = 0002 ] && other_umask=0027
other_zone=Pacific/Auckland
[ "$(TZ=$other_zone date +%z)" = "$(date +%z)" ] && other_zone=America/Los_Angeles

if [ -n "$build_dir" ]; then
  # CPack writes BUILD_DIR/install_manifest.txt, the list that a real install leaves for
  # uninstalling: it is kept as it was.
  manifest="$build_dir/install_manifest.txt"
  saved_manifest="$work/install_manifest.txt"
  had_manifest=false
  if [ -e "$manifest" ]; then
    cp -p "$manifest" "$saved_manifest"
    had_manifest=true
  fi
  restore_manifest() {
    if $had_manifest; then
      mv -f "$saved_manifest" "$manifest"
    else
      rm -f "$manifest"
    fi
  }
  trap restore_manifest EXIT
  echo "== Package the build in $build_dir ($(date -u +%H:%M:%S))" >&2
  first_name=build
  first=$(TZ=UTC package_build build "$build_dir")
  restore_manifest
  trap - EXIT
else
  first_name=first
  first=$(umask 0022; TZ=UTC build_package first)
fi
second=$(umask $other_umask; TZ=$other_zone build_package fresh)

echo "== Compare $(basename "$first")"
if cmp "$first" "$second"; then
  echo "The two packages are the same byte for byte ($(stat -c %s "$first") bytes)."
  for name in "$first_name" fresh; do
    find "$work/$name" -mindepth 1 -maxdepth 1 ! -name package -exec rm -rf {} +
    rm -rf "$work/$name/package/_CPack_Packages"
  done
  exit 0
fi

# Say where they differ: the control fields, the file list with dates and modes, the files.
for name in "$first_name" fresh; do
  deb="$work/$name/package/$(basename "$first")"
  mkdir -p "$work/unpacked-$name"
  dpkg-deb -I "$deb" >"$work/unpacked-$name.info"
  dpkg-deb -c "$deb" >"$work/unpacked-$name.list"
  dpkg-deb -x "$deb" "$work/unpacked-$name"
done
diff "$work/unpacked-$first_name.info" "$work/unpacked-fresh.info" >&2 || true
diff "$work/unpacked-$first_name.list" "$work/unpacked-fresh.list" >&2 || true
diff -r -q "$work/unpacked-$first_name" "$work/unpacked-fresh" >&2 || true
echo "FAIL: the two packages differ; both are kept in $work" >&2
exit 1
