#!/usr/bin/env bash
# Builds the Windows zip from a build tree, checks what it holds and its
# texts for Windows users, unpacks it into a scratch folder and runs both
# programs from there, with nothing but the folder itself to find
# numora.exe's DLLs in. README.txt and the manual pages as text are a
# Windows user's whole documentation: together they must explain every
# line the program writes about its arguments, and README.txt must name no
# file the zip lacks.
# Usage: windows_package_test.sh BUILD_DIR VERSION EMULATOR
set -euo pipefail
build=$1
version=$2
emulator=$3
source_dir=$(dirname "$0")/..
# The runtime DLLs that numora.exe needs beside it.
dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

source "$(dirname "$0")/checks.sh"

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
  for file in numora.exe numora-static.exe numora-seed.exe "${dlls[@]}" \
      README.txt numora.txt numora-seed.txt LICENSE.txt \
      THIRD-PARTY-NOTICES.txt; do
    echo "$name/$file"
  done
  if [[ -f $source_dir/CHANGELOG.md ]]; then echo "$name/CHANGELOG.md"; fi
)
expected=$(sort <<< "$expected")
[[ $listed == "$expected" ]] ||
  fail "the zip holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$expected"

(cd "$work" && cmake -E tar xf "$zip")

# Whether every line of a text ends in CR LF and no CR stands elsewhere,
# so that the oldest Notepad shows it as it is meant.
crlf_text() {
  [[ -s $1 && $(tail -c 2 "$1" | od -An -c | tr -d ' ') == '\r\n' ]] &&
    ! LC_ALL=C grep -q -v $'\r$' "$1" && ! LC_ALL=C grep -q $'\r.' "$1"
}
# Whether a text holds each of the phrases; names those it lacks.
holds_all() {
  local text=$1 phrase missing=()
  shift
  for phrase in "$@"; do
    grep -q -F -- "$phrase" "$text" || missing+=("$phrase")
  done
  ((${#missing[@]} == 0)) || { printf '%s\n' "${missing[@]}"; return 1; }
}

for text in README.txt numora.txt numora-seed.txt LICENSE.txt \
    THIRD-PARTY-NOTICES.txt; do
  crlf_text "$work/$name/$text" || fail "$text has lines that do not end in CR LF"
done
tr -d '\r' < "$work/$name/LICENSE.txt" | cmp -s - "$source_dir/LICENSE" ||
  fail "LICENSE.txt is not the project's LICENSE"
# README.txt tells a Windows user which DLLs must stay with numora.exe.
lacking=$(holds_all "$work/$name/README.txt" "${dlls[@]}" numora-static) ||
  fail "README.txt does not name"$'\n'"$lacking"
# Every file README.txt names is in the zip, but the file its example writes.
while read -r file; do
  [[ $file == draws.txt || -f $work/$name/$file ]] ||
    fail "README.txt names $file, which the zip does not hold"
done < <(grep -o -E '[A-Za-z0-9_+.-]+\.(txt|md|exe|dll)' \
           "$work/$name/README.txt" | sort -u)
# The notices name every runtime the zip ships or links in, with the
# licence texts that ask to go with them.
notices=(
  "${dlls[@]}" libstdc++ libgcc winpthreads "MinGW-w64 runtime"
  "GCC Runtime Library Exception"
  "GCC RUNTIME LIBRARY EXCEPTION"      # the exception's own text
  "mingw-w64-libraries/winpthreads/*"  # winpthreads' copyright holders
  "Permission is hereby granted"       # the MIT (expat) licence's text
  "License: ZPL-2.1"                  # the MinGW-w64 runtime's licence
  "GNU GENERAL PUBLIC LICENSE"         # the text of the GPL version 3
  "Version 3, 29 June 2007"
)
lacking=$(holds_all "$work/$name/THIRD-PARTY-NOTICES.txt" "${notices[@]}") ||
  fail "THIRD-PARTY-NOTICES.txt does not name"$'\n'"$lacking"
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

# numora-seed.exe from the zip: the randomness of the golden drand round.
read_quicknet_seed
(cd "$work/$name" &&
 env -u WINEPATH timeout 60 "$emulator" ./numora-seed.exe \
   "$quicknet_randomness" > "$work/seed.out" 2> "$work/seed.err") ||
  fail "numora-seed.exe from the zip failed: $(cat "$work/seed.err")"
[[ $(cat "$work/seed.out") == "$quicknet_seed"$'\r' ]] ||
  fail "numora-seed.exe from the zip printed $(od -c < "$work/seed.out")"

# Every warning and error the program writes about its arguments, as
# README.txt or the manual must explain them: all of the warnings from two
# runs, the error of unique numbers with a stuck seed from a third. A line
# of the texts, without its indent, explains a message that it equals, a
# word in angle brackets standing for any one word (the manual's
# "Unrecognized option <argument> ignored"), but in a line of nothing else.
explained=$work/explained
cat "$work/$name/README.txt" "$work/$name/numora.txt" | tr -d '\r' |
  sed -E -e 's/^[[:space:]]+//' -e '/^(<[^<>]+>|[^[:alnum:]<])*$/d' \
    -e 's/[][\\.*^$+?(){}|]/\\&/g' -e 's/<[^<>]+>/[^ ]+/g' > "$explained"
for args in "-s0 -r-1 -n-1 -l5 -h1 -x /x x" "-s1 -n40 -h3 /u" "-s0 -n2 /u"; do
  # shellcheck disable=SC2086  # the words of one command line
  (cd "$work/$name" &&
   env -u WINEPATH timeout 60 "$emulator" ./numora-static.exe $args \
     > /dev/null 2> "$work/messages") || true
  [[ -s $work/messages ]] || fail "numora-static $args wrote no message"
  while IFS= read -r line; do
    grep -q -x -E -f "$explained" <<< "$line" ||
      fail "neither README.txt nor numora.txt explains \"$line\" (from numora-static $args)"
  done < <(tr -d '\r' < "$work/messages")
done

if (( failures > 0 )); then
  exit 1
fi
echo "$name.zip: $(wc -l <<< "$listed") files; the programs run from it"
