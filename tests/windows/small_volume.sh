#!/usr/bin/env bash
# small_volume.sh mount|unmount: a volume of 256 KiB, a tmpfs mounted as
# C:\ravelock-small-volume in the Wine prefix (tools/wine-run.sh), for a test
# of a disk that fills up. Mounting needs root; without it the folder stays
# absent and the test says so.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
volume=$WINEPREFIX/drive_c/ravelock-small-volume

case $1 in
  mount)
    # The prefix first: it is made on first use.
    bash "$root/tools/wine-run.sh" cmd /c exit 0
    mountpoint -q "$volume" && exit 0
    mkdir -p "$volume"
    if ! mount -t tmpfs -o size=256k,mode=0755 ravelock-small-volume "$volume" 2>/dev/null; then
      rmdir "$volume"
      echo "No small volume: mounting a tmpfs needs root."
    fi
    ;;
  unmount)
    if mountpoint -q "$volume"; then umount --lazy "$volume"; fi
    rmdir "$volume" 2>/dev/null || true
    ;;
esac
