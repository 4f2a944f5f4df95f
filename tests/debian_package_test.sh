#!/usr/bin/env bash
# Checks the Debian package of a build tree (made by cpack into
# PACKAGE_DIR): its metadata and contents; unpacks it into a scratch folder
# and runs both programs from there; checks the binaries' hardening with
# hardening-check (devscripts) and the whole package with lintian, when they
# are installed.
# Usage: debian_package_test.sh BUILD_DIR PACKAGE_DIR VERSION GOLDEN_OUTPUT
#                               GOLDEN_FILE FULLY_STATIC(0|1)
# GOLDEN_OUTPUT is tests/golden_output.cc built, which reads the golden file.
set -euo pipefail
build=$1
package_dir=$2
version=$3
golden_output=$4
golden=$5
fully_static=$6

source "$(dirname "$0")/checks.sh"

deb="$package_dir/numora_${version}_$(dpkg --print-architecture).deb"
if [[ ! -f $deb ]]; then
  ls -l "$package_dir" >&2
  echo "FAIL: no package named $(basename "$deb")" >&2
  exit 1
fi

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == numora ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Section) == utils ]] || fail "Section is '$(field Section)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
  fail "Architecture is '$(field Architecture)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  fail "Maintainer is '$(field Maintainer)'"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for library in libc6 libstdc++6 libnettle8; do
  [[ $depends =~ (^|[ ,])"$library"([ ,]|$) ]] ||
    fail "Depends '$depends' does not name $library"
done

# numora-static carries libstdc++ and libgcc, and the C library when fully
# static: Built-Using names the source packages of the files the compiler
# links, at the versions installed here, which are the ones it linked.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
source_holding() {
  local path package
  path=$(realpath --no-symlinks "$("$compiler" -print-file-name="$1")")
  package=$(dpkg-query --search "$path" | sed 's/: .*//')
  dpkg-query --show --showformat='${source:Package} (= ${source:Version})' \
    "$package"
}
built_using=$(source_holding libstdc++.a)
if [[ $fully_static == 1 ]]; then
  built_using="$built_using, $(source_holding libc.a)"
fi
[[ $(field Built-Using) == "$built_using" ]] ||
  fail "Built-Using is '$(field Built-Using)', not '$built_using'"
[[ $(field Source) == numora ]] || fail "Source is '$(field Source)'"

# Exactly the programs, their pages, the licence and the changelog: no
# tests, no developer tools.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
expected_files=$(printf '%s\n' ./usr/bin/numora ./usr/bin/numora-static \
  ./usr/bin/numora-seed ./usr/share/man/man1/numora-seed.1.gz \
  ./usr/share/man/man1/numora-static.1.gz ./usr/share/man/man1/numora.1.gz \
  ./usr/share/doc/numora/copyright ./usr/share/doc/numora/changelog.gz |
  sort)
[[ $files == "$expected_files" ]] ||
  fail "package holds"$'\n'"$files"$'\n'"instead of"$'\n'"$expected_files"

root="$work/root"
dpkg-deb -x "$deb" "$root"

expected_draw=$("$golden_output" "$golden" "$version" -s1)
for program in numora numora-static; do
  if ! output=$("$root/usr/bin/$program" -s1 2>&1); then
    fail "$program -s1 failed"
  elif [[ $output != "$expected_draw" ]]; then
    fail "$program -s1 printed"$'\n'"$output"
  fi
done

# The randomness of the golden drand round.
read_quicknet_seed
if ! output=$("$root/usr/bin/numora-seed" "$quicknet_randomness" 2>&1); then
  fail "numora-seed failed: $output"
elif [[ $output != "$quicknet_seed" ]]; then
  fail "numora-seed printed $output"
fi

if [[ $fully_static == 1 ]] &&
    readelf -lW "$root/usr/bin/numora-static" | grep -q 'program interpreter'; then
  fail "numora-static needs the dynamic loader"
fi

manual="$root/usr/share/man"
for page in numora numora-seed; do
  zcat "$manual/man1/$page.1.gz" | cmp -s - "$(dirname "$0")/../man/$page.1" ||
    fail "$page.1.gz is not the manual page"
done
# The second page only points at the first; man must follow it.
show() { MANWIDTH=80 man -M "$manual" -P cat "$1" 2>&1; }
if ! main_page=$(show numora) || [[ $main_page != *SYNOPSIS* ]]; then
  fail "man numora does not show the manual: $main_page"
elif [[ $(show numora-static) != "$main_page" ]]; then
  fail "man numora-static does not show the manual of numora"
fi
seed_page=$(show numora-seed) && [[ $seed_page == *SHA-256* ]] ||
  fail "man numora-seed does not show its manual: $seed_page"

# The changelog must parse as Debian's format, newest entry first.
changelog="$root/usr/share/doc/numora/changelog.gz"
if ! parsed=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1); then
  fail "changelog.gz does not parse: $parsed"
elif [[ $parsed != "$version" ]]; then
  fail "changelog.gz starts with '$parsed', not $version"
fi
copyright="$root/usr/share/doc/numora/copyright"
grep -qx 'License: Expat' "$copyright" &&
  grep -q '^ Permission is hereby granted' "$copyright" ||
  fail "copyright does not carry the MIT (Expat) licence"
# The copyright file names each source package of Built-Using, with its
# version, and points to the licence each comes under.
copyright_words=$(tr -s '\n ' ' ' < "$copyright")
while read -r name version; do
  [[ $copyright_words == *"source package $name $version"* ]] ||
    fail "copyright does not name $name $version, which numora-static carries"
done < <(sed 's/, /\n/g; s/ (= / /g; s/)//g' <<< "$built_using")
licences=(GPL-3)
if [[ $fully_static == 1 ]]; then
  licences+=(LGPL-2.1)
fi
for licence in "${licences[@]}"; do
  grep -q "/usr/share/common-licenses/$licence\b" "$copyright" ||
    fail "copyright does not point to $licence, a licence of what numora-static carries"
done

# Control-flow protection is left out of both checks: Debian's C library
# carries no IBT/SHSTK marks, so the linker drops them from every program
# (hardening-check finds none in /usr/bin/ls either). numora-static is an
# executable at a fixed address with no dynamic section, as a static program
# built with Debian's flags is: hardening-check can see neither its stack
# protector nor a binding in it; its code is compiled as numora's is.
# numora-seed is compiled with numora's flags, but hardening-check counts
# a program as unfortified when none of its calls needs a check at run
# time: its only two candidates, a memcpy into a buffer on the heap and a
# poll of one pollfd, have no size to check or are proved safe when
# compiled. numora holds calls that are checked, and shows the flags work.
# The sanitizer builds leave the hardening out on purpose.
if ! grep -qx 'NUMORA_HARDENING:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "built without NUMORA_HARDENING: hardening not checked"
elif command -v hardening-check > /dev/null; then
  hardening-check --nocfprotection "$root/usr/bin/numora" ||
    fail "numora lacks some hardening"
  hardening-check --nocfprotection --nofortify "$root/usr/bin/numora-seed" ||
    fail "numora-seed lacks some hardening"
  hardening-check --nocfprotection --nopie --nostackprotector --nobindnow \
    "$root/usr/bin/numora-static" || fail "numora-static lacks some hardening"
else
  echo "hardening-check (devscripts) is not installed: hardening not checked"
fi
if [[ $(readelf -SW "$root/usr/bin/numora" "$root/usr/bin/numora-static" \
        "$root/usr/bin/numora-seed") == *' .comment '* ]]; then
  fail "a binary still carries the compilers' .comment notes"
fi

if command -v lintian > /dev/null; then
  lintian_out=$(lintian --pedantic --tag-display-limit 0 "$deb" 2>&1) || true
  echo "$lintian_out"
  if grep -Eq '^[EW]: ' <<< "$lintian_out"; then
    fail "lintian reports errors or warnings"
  fi
else
  echo "lintian is not installed: the package is not linted"
fi

if (( failures > 0 )); then
  exit 1
fi
echo "package $(basename "$deb") is sound"
