#!/usr/bin/env bash
# Runs a Windows program under Wine and ends it after WINE_TIMEOUT seconds
# (default 60): a Qt error box under Wine waits for a click that never comes.
#
# Without address-space layout randomisation, for the program and every
# process it starts: Wine 8 now and then fails to start a process whose
# randomised layout has taken the fixed address of Windows' shared user data
# ("failed to map the shared user data"), and cmd.exe then reports the
# program as one it cannot recognise.
#
# The Wine prefix (WINEPREFIX, by default build-windows/wine-prefix) is made
# on first use: 64-bit, without the Mono and Gecko installers' prompts, with
# the Windows user-interface fonts mapped to Liberation Sans, the font that
# the Linux build measures captions in (metric-compatible with Arial), and
# Windows' emoji and symbol fonts, where Qt's font fallback looks first, to
# Symbola. A crash ends the program at once instead of waiting in Wine's
# debugger.
#
# Wine sees only the machine's fonts that have outlines, as every font of
# Windows has. Wine takes its fonts from every folder that fontconfig names
# (fontconfig's rules for rejecting fonts do not apply), bitmap-only ones
# too, such as Noto Color Emoji; Qt 6.4's GDI font engine reads such a
# font's outline metrics without checking that there are any, and crashes
# when its font fallback reaches it (the emoji of the licence text). So
# Wine gets a fontconfig of its own, whose one folder, in the prefix, holds
# links to the fonts that fontconfig lists with outlines.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
fontconfig=$WINEPREFIX/fontconfig
fixed_layout=(setarch "$(uname -m)" --addr-no-randomize)

# A prefix made by an earlier version of make_prefix is made again: raise
# this number when make_prefix changes.
version=2
ready=$WINEPREFIX/.ravelock-ready

make_fonts() {
  rm -rf "$fontconfig"
  mkdir -p "$fontconfig/fonts"
  # Numbered: two folders may hold files of the same name.
  local number=0 file
  while IFS= read -r file; do
    number=$((number + 1))
    ln -s "$file" "$fontconfig/fonts/$number-${file##*/}"
  done < <(env -u FONTCONFIG_FILE fc-list -f '%{file}\n' ':outline=true' | sort)
  cat >"$fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fontconfig/fonts</dir>
  <cachedir>$fontconfig/cache</cachedir>
</fontconfig>
CONF
  FONTCONFIG_FILE=$fontconfig/fonts.conf fc-cache
}

make_prefix() {
  make_fonts
  timeout 300 "${fixed_layout[@]}" wineboot --init
  # Wine passes no QT_* variable from Linux: what the program needs under
  # Wine is set in the prefix's registry.
  cat >"$WINEPREFIX/ravelock.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Segoe UI"="Liberation Sans"
"Tahoma"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"
"MS Shell Dlg 2"="Liberation Sans"
"MS Sans Serif"="Liberation Sans"
"Segoe UI Emoji"="Symbola"
"Segoe UI Symbol"="Symbola"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="1"
"Debugger"=""
REG
  timeout 60 "${fixed_layout[@]}" wine regedit /S "$(winepath -w "$WINEPREFIX/ravelock.reg")"
  timeout 60 wineserver -w
  echo "$version" >"$ready"
}

export FONTCONFIG_FILE=$fontconfig/fonts.conf
is_ready() { [[ -f $ready && $(<"$ready") == "$version" ]]; }
if ! is_ready; then
  mkdir -p "$WINEPREFIX"
  # One maker at a time, when several tests start together.
  (
    flock 9
    is_ready || make_prefix
  ) 9>"$WINEPREFIX.lock"
fi
exec timeout --kill-after=5 "${WINE_TIMEOUT:-60}" "${fixed_layout[@]}" wine "$@"
