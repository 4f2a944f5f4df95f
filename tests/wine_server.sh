#!/usr/bin/env bash
# Starts the wine server that the tests of one run share, with wine's
# system processes already running, and returns.
#
# Programs that wine starts for itself (services, devices) keep the
# standard streams of the program that made them start. Started by a test,
# they would hold its output pipes open for as long as the server lives,
# and CTest would wait for them; started here, they hold /dev/null.
# Usage: wine_server.sh WINESERVER EMULATOR LINGER_SECONDS
set -euo pipefail
wineserver=$1
emulator=$2
linger=$3

mkdir -p "${WINEPREFIX:-$HOME/.wine}"
# A server left by an earlier start in this prefix, waiting to go away on
# its own, would refuse the new one.
"$wineserver" -k 2> /dev/null || true
"$wineserver" -w
"$wineserver" "-p$linger" < /dev/null > /dev/null 2>&1
"$emulator" cmd.exe /c exit < /dev/null > /dev/null 2>&1
