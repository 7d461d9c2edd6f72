#!/usr/bin/env bash
# Checks the Windows resources from Linux: compiles the resource script that
# CMake wrote from resources/ravelock.rc.in with MinGW's windres, and checks
# the compiled manifest and its settings, the version block, the icon group
# and the .ico file with tools/check_resources.py. (The Windows build checks
# the same in the built .exe.)
#
# Usage: check_resources.sh RAVELOCK.RC APP.MANIFEST RAVELOCK.ICO VERSION
#
# Needs: x86_64-w64-mingw32-windres (binutils-mingw-w64-x86-64), a C
# preprocessor (cpp) and python3. WINDRES may name another windres.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rc_file=$1
manifest=$2
icon=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# windres preprocesses with the MinGW C compiler; the file includes no header,
# so the host's preprocessor serves where that compiler is not installed.
windres=${WINDRES:-x86_64-w64-mingw32-windres}
preprocessor=()
if ! command -v x86_64-w64-mingw32-gcc >/dev/null; then
  preprocessor=(--preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
fi
if ! "$windres" "${preprocessor[@]}" -i "$rc_file" -O res -o "$work/ravelock.res"; then
  echo "FAIL  windres could not compile $rc_file"
  exit 1
fi
python3 "$root/tools/check_resources.py" "$version" "$work/ravelock.res" "$icon" "$manifest"
