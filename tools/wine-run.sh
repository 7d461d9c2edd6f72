#!/usr/bin/env bash
# Runs a Windows program under Wine and ends it after WINE_TIMEOUT seconds
# (default 60): a Qt error box under Wine waits for a click that never comes.
#
# The Wine prefix (WINEPREFIX, by default build-windows/wine-prefix) is made
# on first use: 64-bit, without the Mono and Gecko installers' prompts, with
# the Windows user-interface fonts mapped to Liberation Sans, the font that
# the Linux build measures captions in (metric-compatible with Arial). A
# crash ends the program at once instead of waiting in Wine's debugger.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

make_prefix() {
  timeout 300 wineboot --init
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

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="1"
"Debugger"=""
REG
  timeout 60 wine regedit /S "$(winepath -w "$WINEPREFIX/ravelock.reg")"
  timeout 60 wineserver -w
  touch "$WINEPREFIX/.ravelock-ready"
}

if [[ ! -f $WINEPREFIX/.ravelock-ready ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # One maker at a time, when several tests start together.
  (
    flock 9
    [[ -f $WINEPREFIX/.ravelock-ready ]] || make_prefix
  ) 9>"$WINEPREFIX.lock"
fi
exec timeout --kill-after=5 "${WINE_TIMEOUT:-60}" wine "$@"
