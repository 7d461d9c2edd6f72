#!/usr/bin/env bash
# Installs the Debian packages that the Windows build and its Wine smoke test
# need, asking apt only for those that are missing, and adds a source entry
# for Debian's archive when there is none (Qt for Windows is built from
# Debian's own qt6-base source).
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  dpkg-dev cmake ninja-build python3 qt6-base-dev-tools
  wine wine64 xvfb openbox xdotool x11-utils fonts-liberation2
)

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

has_sources() {
  grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*
}
added_sources=false
if ! has_sources; then
  # The same archive and suites as the binary entries.
  sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    sed 's/^Types:.*/Types: deb-src/' "$sources" | "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  added_sources=true
fi

[ ${#missing[@]} -eq 0 ] && ! $added_sources && exit 0
"${as_root[@]}" apt-get update
[ ${#missing[@]} -eq 0 ] && exit 0
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
