#!/usr/bin/env bash
# wine_drives.sh set-up|clear: the drives that the Windows tests need in the
# Wine prefix (tools/wine-run.sh):
# - drive R:, an empty folder of its own, for a folder that is a drive's root;
# - the network share \\ravelock-server\share, an empty folder of its own:
#   Wine takes \\server\share to the folder that dosdevices/unc/server/share
#   leads to;
# - C:\ravelock-small-volume, a tmpfs of 256 KiB, for a disk that fills up.
#   Mounting needs root; without it the folder stays absent and the test
#   says so.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
volume=$WINEPREFIX/drive_c/ravelock-small-volume
drive=$WINEPREFIX/dosdevices/r:
drive_folder=$WINEPREFIX/ravelock-drive-r
share=$WINEPREFIX/dosdevices/unc/ravelock-server/share
share_folder=$WINEPREFIX/ravelock-share

case $1 in
  set-up)
    # The prefix first: it is made on first use.
    bash "$root/tools/wine-run.sh" cmd /c exit 0
    rm -rf "$drive_folder"
    mkdir "$drive_folder"
    ln -sfn "$drive_folder" "$drive"
    rm -rf "$share_folder"
    mkdir "$share_folder"
    mkdir -p "$(dirname "$share")"
    ln -sfn "$share_folder" "$share"
    mountpoint -q "$volume" && exit 0
    mkdir -p "$volume"
    if ! mount -t tmpfs -o size=256k,mode=0755 ravelock-small-volume "$volume" 2>/dev/null; then
      rmdir "$volume"
      echo "No small volume: mounting a tmpfs needs root."
    fi
    ;;
  clear)
    rm -f "$drive"
    rm -rf "$drive_folder"
    rm -f "$share"
    rm -rf "$share_folder"
    if mountpoint -q "$volume"; then umount --lazy "$volume"; fi
    rmdir "$volume" 2>/dev/null || true
    ;;
esac
