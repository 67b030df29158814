#!/usr/bin/env bash
# Builds the Debian package twice from one source tree, in two fresh folders, one after the
# other and with another umask and time zone, and checks that the two packages are the same
# byte for byte. Only what the package holds is built. CPack gives the archive's members the
# modes that the umask allows, so it runs under 0022, as Debian's own tools write them.
#
# Usage: check-reproducible.sh SOURCE_DIR WORK_DIR
# WORK_DIR is emptied first, so it must be a folder that this script made (or none yet).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "Usage: $0 SOURCE_DIR WORK_DIR" >&2
  exit 2
fi
source_dir=$(realpath "$1")
work=$(realpath -m "$2")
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

# Configures, builds and packages in WORK_DIR/NAME; prints the package's path.
build_package() {
  local name=$1 folder="$work/$1"
  local log="$work/$name.log"
  echo "== Build $name in $folder ($(date -u +%H:%M:%S), umask $(umask), TZ=${TZ:-unset})" >&2
  {
    cmake -S "$source_dir" -B "$folder" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      && cmake --build "$folder" -j "$jobs" --target zozaveved_package_files \
      && (cd "$folder" && umask 0022 && cpack -G DEB -B "$folder/package")
  } >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "FAIL: build $name" >&2; exit 1; }
  local debs=("$folder"/package/zozaveved_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] \
    || { echo "FAIL: build $name made no single package" >&2; exit 1; }
  echo "${debs[0]}"
}

first=$(umask 0022; TZ=UTC build_package first)
second=$(umask 0002; TZ=Pacific/Auckland build_package second)

echo "== Compare $(basename "$first")"
if cmp "$first" "$second"; then
  echo "The two packages are the same byte for byte ($(stat -c %s "$first") bytes)."
  for name in first second; do
    find "$work/$name" -mindepth 1 -maxdepth 1 ! -name package -exec rm -rf {} +
  done
  exit 0
fi

# Say where they differ: the control fields, the file list with dates and modes, the files.
for name in first second; do
  deb="$work/$name/package/$(basename "$first")"
  mkdir -p "$work/unpacked-$name"
  dpkg-deb -I "$deb" >"$work/unpacked-$name.info"
  dpkg-deb -c "$deb" >"$work/unpacked-$name.list"
  dpkg-deb -x "$deb" "$work/unpacked-$name"
done
diff "$work/unpacked-first.info" "$work/unpacked-second.info" >&2 || true
diff "$work/unpacked-first.list" "$work/unpacked-second.list" >&2 || true
diff -r -q "$work/unpacked-first" "$work/unpacked-second" >&2 || true
echo "FAIL: the two packages differ; both builds are kept in $work" >&2
exit 1
