#!/usr/bin/env bash
# The Debian package of this build tree (made by cpack into PACKAGE_DIR),
# and the package built again from the same sources copied into a folder of
# another name, at a later time and with nothing set by the caller
# (SOURCE_DATE_EPOCH unset), must be the same bytes. The copy is configured
# with this build's compiler and options, so it builds the same programs.
# Usage: reproducible_package_test.sh SOURCE_DIR PACKAGE_DIR GENERATOR
#                                     [CMAKE_OPTION...]
set -euo pipefail
source_dir=$1
package_dir=$2
generator=$3
shift 3
options=("$@")

source "$(dirname "$0")/checks.sh"
unset SOURCE_DATE_EPOCH

# package BUILD OUT: the package of BUILD, made in OUT.
package() {
  cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" > "$2.log" 2>&1 || {
    cat "$2.log" >&2
    echo "FAIL: could not make the package of $1" >&2
    exit 1
  }
}

# build_copy FOLDER: copies the sources (git metadata included, without
# build trees) into FOLDER and builds the programs in FOLDER/build.
build_copy() {
  local copy=$1
  mkdir -p "$copy"
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$copy" -xf -
  if ! {
    cmake -S "$copy" -B "$copy/build" -G "$generator" "${options[@]}" \
      -DNUMORA_BUILD_TESTS=OFF &&
    cmake --build "$copy/build" --target numora numora-static numora-seed numora_man_pages
  } > "$copy.log" 2>&1; then
    cat "$copy.log" >&2
    echo "FAIL: could not build the copy in $copy" >&2
    exit 1
  fi
}

build_copy "$work/the-second-copy"
package "$work/the-second-copy/build" "$work/second"

first=("$package_dir"/*.deb)
second=("$work"/second/*.deb)
if cmp "${first[0]}" "${second[0]}"; then
  echo "$(basename "${first[0]}") is the same, byte for byte, from both folders"
  exit 0
fi
# Show where they part: the archive members, then the files they hold.
for deb in "${first[0]}" "${second[0]}"; do
  echo "== $deb"
  ar tv "$deb"
  dpkg-deb -c "$deb"
  (cd "$(mktemp -d -p "$work")" && dpkg-deb -R "$deb" . && find . -type f -exec md5sum {} + | sort -k2)
done >&2
echo "FAIL: two builds of the package from the same sources differ" >&2
exit 1
