#!/bin/sh
# Fetches Debian's nettle-dev for another architecture and unpacks it, for
# a cross build's numora-seed, which links that target's libnettle.a:
#
#   .ci/fetch_target_nettle.sh ARCH DIR
#
# ARCH is Debian's name of the architecture (i386, arm64), DIR the folder
# the cross presets name in NUMORA_NETTLE_ROOT (build-nettle/ARCH). DIR is
# emptied and filled again each time, with the version apt's index holds
# now. apt must know the architecture: `dpkg --add-architecture ARCH`, then
# `apt-get update` (.ci/run does both).
#
# The package is unpacked, never installed: installed, its C library would
# land in /lib/<triplet>, where qemu-user finds it before the cross
# compiler's own and mixes the two.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 ARCH DIR" >&2
  exit 2
fi
arch=$1
dir=$2

download=$(mktemp -d)
trap 'rm -rf "$download"' EXIT
chmod 755 "$download"  # apt, run as root, downloads as its own user
if ! (cd "$download" && apt-get download "nettle-dev:$arch"); then
  echo "$0: apt-get could not fetch nettle-dev:$arch; does dpkg know" \
       "the architecture? (dpkg --add-architecture $arch, then" \
       "apt-get update)" >&2
  exit 1
fi
rm -rf "$dir"
mkdir -p "$dir"
dpkg-deb -x "$download"/nettle-dev_*_"$arch".deb "$dir"
if ! ls "$dir"/usr/lib/*/libnettle.a > /dev/null 2>&1; then
  echo "$0: nettle-dev:$arch holds no libnettle.a" >&2
  exit 1
fi
echo "nettle-dev:$arch unpacked into $dir"
