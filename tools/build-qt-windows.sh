#!/usr/bin/env bash
# Builds a minimal static Qt for Windows x86-64 from Debian's own qt6-base
# source with MinGW-w64 (POSIX threads), and prints the folder it is
# installed in. The result is kept in a cache folder named by Qt's version
# and by the options below, so a second run only prints it and a change of
# the options builds anew.
#
# Modules: Core, Gui (with PDF writing), Widgets and Test (for the tests
# that run under Wine); the windows and offscreen platform plugins; PNG and
# ICO. Zlib, PCRE2, libpng, HarfBuzz and double-conversion
# are Qt's bundled copies. Debian's source drops wintab, so tablets are off.
# Qt's build tools (moc, rcc, uic) are Debian's qt6-base-dev-tools of the same
# version.
#
# QT_WINDOWS_CACHE names another cache folder (default
# /var/cache/ravelock/qt-windows).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/tools/install-windows-dependencies.sh" >&2

features=(
  # What the program and its tests do not use.
  sql network dbus opengl vulkan printsupport concurrent xml
  # Off with OpenGL, which Qt 6.4 does not do by itself.
  dynamicgl
  # Direct2D is a second Windows platform plugin. Qt 6.4 builds its
  # DirectWrite font database (an opt-in beside the default GDI one) only
  # with Direct2D, so that goes too.
  direct2d directwrite3
  # Image formats: PNG is built in, ICO is a plugin; no others.
  jpeg gif
  # Debian's source has no wintab headers.
  tabletevent
  # Qt's bundled libraries, not MinGW's.
  system_zlib system_pcre2 system_png system_harfbuzz system_doubleconversion
  system_freetype system_jpeg system_md4c
)
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_ico=ON -DFEATURE_png=ON -DFEATURE_pdf=ON
)
for feature in "${features[@]}"; do options+=("-DFEATURE_$feature=OFF"); done

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
cache=${QT_WINDOWS_CACHE:-/var/cache/ravelock/qt-windows}
recipe=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-8)
prefix=$cache/qtbase-$version-$recipe
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt $version for Windows in $work" >&2
(cd "$work" && apt-get source --only-source "qt6-base=$version" >&2)
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

rm -rf "$prefix"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${options[@]}" >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
echo "$prefix"
