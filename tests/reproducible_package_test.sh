#!/usr/bin/env bash
# Builds the Debian package twice from the same sources, copied into two
# folders of different names, at two different times and with nothing set
# by the caller (SOURCE_DATE_EPOCH unset), and requires the same bytes.
# Usage: reproducible_package_test.sh SOURCE_DIR GENERATOR CXX_COMPILER
#                                     BUILD_TYPE FULLY_STATIC(ON|OFF)
set -euo pipefail
source_dir=$1
generator=$2
compiler=$3
build_type=$4
fully_static=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# build_package FOLDER: copies the sources (git metadata included, without
# build trees) into FOLDER and builds the package in FOLDER/out.
build_package() {
  local folder=$1
  mkdir -p "$folder"
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$folder" -xf -
  if ! {
    cmake -S "$folder" -B "$folder/build" -G "$generator" \
      -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$build_type" \
      -DNUMORA_BUILD_TESTS=OFF -DNUMORA_FULLY_STATIC="$fully_static" &&
    cmake --build "$folder/build" --target numora numora-static numora_man_pages &&
    cpack --config "$folder/build/CPackConfig.cmake" -G DEB -B "$folder/out"
  } > "$folder.log" 2>&1; then
    cat "$folder.log" >&2
    echo "FAIL: could not build the package in $folder" >&2
    exit 1
  fi
}

build_package "$work/first"
build_package "$work/the-second-copy"
first=("$work"/first/out/*.deb)
second=("$work"/the-second-copy/out/*.deb)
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
