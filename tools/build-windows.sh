#!/usr/bin/env bash
# Builds the Windows program from Linux: one folder that a Windows user
# unzips, "Velmora Ravelock.exe" with DonatePayPal.png and Documentation.pdf
# beside it, and the same folder as a .zip:
#
#   build-windows/Velmora Ravelock/
#   build-windows/Velmora Ravelock.zip
#
# Qt for Windows comes from tools/build-qt-windows.sh (built once, then
# cached). Documentation.pdf is typeset once, by the build for this machine
# (build/), and copied: both platforms ship the same bytes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt=$(bash "$root/tools/build-qt-windows.sh")

bash "$root/tools/install-dependencies.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" --target documentation

windows_build=$root/build-windows
cmake -S "$root" -B "$windows_build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/wine-run.sh" \
  -DRAVELOCK_DOCUMENTATION_PDF="$root/build/Documentation.pdf"
cmake --build "$windows_build"

folder=$windows_build/Velmora\ Ravelock
rm -rf "$folder" "$folder.zip"
mkdir "$folder"
cp "$windows_build/Velmora Ravelock.exe" "$windows_build/DonatePayPal.png" \
  "$windows_build/Documentation.pdf" "$folder/"
(cd "$windows_build" && cmake -E tar cf "Velmora Ravelock.zip" --format=zip "Velmora Ravelock")
echo "Windows folder: $folder"
