#!/usr/bin/env bash
# The DLLs each Windows program imports, from its import table:
# numora-static.exe only Windows' own, numora.exe also the shared C++
# runtime, which its package ships beside it.
# Usage: windows_imports_test.sh OBJDUMP STATIC_EXE SHARED_EXE "RUNTIME_DLLS"
set -euo pipefail
objdump=$1 static_exe=$2 shared_exe=$3
read -r -a runtime_dlls <<< "${4//;/ }"
source "$(dirname "$0")/checks.sh"

imports() {
  "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'
}

# DLLs that every Windows has: the kernel, the C runtime, the API sets.
is_system_dll() {
  case $1 in
    kernel32.dll | msvcrt.dll | ntdll.dll | user32.dll | advapi32.dll | \
    api-ms-win-*.dll | ucrtbase.dll) return 0 ;;
  esac
  return 1
}

static_imports=$(imports "$static_exe")
[[ -n $static_imports ]] || { fail "no import table in $static_exe"; exit 1; }
for dll in $static_imports; do
  is_system_dll "$dll" || fail "numora-static.exe imports $dll"
done

shared_imports=$(imports "$shared_exe")
for dll in $shared_imports; do
  is_system_dll "$dll" && continue
  shipped=0
  for runtime in "${runtime_dlls[@]}"; do
    [[ $dll == "${runtime,,}" ]] && shipped=1
  done
  (( shipped )) || fail "numora.exe imports $dll, which is not shipped"
done
# Were the shared runtime linked in, the two programs would be one.
grep -qx 'libstdc++-6.dll' <<< "$shared_imports" ||
  fail "numora.exe does not use the shared C++ runtime"

echo "numora-static.exe:" $static_imports
echo "numora.exe:" $shared_imports
exit $((failures > 0))
