#!/usr/bin/env bash
# Builds the Windows zip from a build tree, checks what it holds, unpacks
# it into a scratch folder and runs both programs from there, with nothing
# but the folder itself to find numora.exe's DLLs in.
# Usage: windows_package_test.sh BUILD_DIR VERSION EMULATOR
set -euo pipefail
build=$1
version=$2
emulator=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work/out" \
    > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the zip" >&2
  exit 1
fi
name=numora-$version-win64
zip=$work/out/$name.zip
[[ -f $zip ]] || { ls -l "$work/out" >&2; echo "FAIL: no $name.zip" >&2; exit 1; }

# Its files, all in one folder named like the zip.
listed=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
expected=$(
  for file in numora.exe numora-static.exe libstdc++-6.dll \
      libgcc_s_seh-1.dll libwinpthread-1.dll README.md; do
    echo "$name/$file"
  done
  for text in LICENSE CHANGELOG.md; do
    if [[ -f $(dirname "$0")/../$text ]]; then echo "$name/$text"; fi
  done
)
expected=$(sort <<< "$expected")
[[ $listed == "$expected" ]] ||
  fail "the zip holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$expected"

(cd "$work" && cmake -E tar xf "$zip")
# Seed 1 with the defaults, each line ending in CR LF.
want=$(printf '\r\n32\r\n21\r\n20\r\n11\r\n11\r\n4\r\n9\r\n' | od -c)
for program in numora numora-static; do
  (cd "$work/$name" &&
   env -u WINEPATH timeout 60 "$emulator" "./$program.exe" -s1 \
     > "$work/$program.out" 2> "$work/$program.err") ||
    fail "$program.exe from the zip failed: $(cat "$work/$program.err")"
  got=$(head -c 28 "$work/$program.out" | od -c)
  [[ $got == "$want" ]] ||
    fail "$program.exe from the zip printed"$'\n'"$got"$'\n'"instead of"$'\n'"$want"
done

if (( failures > 0 )); then
  exit 1
fi
echo "$name.zip: $(wc -l <<< "$listed") files; both programs run from it"
