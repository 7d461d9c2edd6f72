#!/usr/bin/env bash
# Checks the Windows resources from Linux: compiles resources/ravelock.rc with
# MinGW's windres, checks the application manifest's settings and their XML
# namespaces with xmllint, and checks the compiled manifest, version block and
# icon group and the .ico file with tools/check_resources.py.
#
# Needs: x86_64-w64-mingw32-windres (binutils-mingw-w64-x86-64), a C
# preprocessor (cpp), xmllint (libxml2-utils) and python3.
# WINDRES may name another windres.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
resources=$root/resources
manifest=$resources/app.manifest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failures=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}

# windres preprocesses with the MinGW C compiler; the file includes no header,
# so the host's preprocessor serves where that compiler is not installed.
windres=${WINDRES:-x86_64-w64-mingw32-windres}
preprocessor=()
if ! command -v x86_64-w64-mingw32-gcc >/dev/null; then
  preprocessor=(--preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
fi
if "$windres" "${preprocessor[@]}" -i "$resources/ravelock.rc" -O res -o "$work/ravelock.res"; then
  pass
else
  fail "windres could not compile ravelock.rc"
fi

if xmllint --noout "$manifest"; then
  pass
else
  fail "app.manifest is not well-formed"
fi

asm_v1=urn:schemas-microsoft-com:asm.v1
asm_v3=urn:schemas-microsoft-com:asm.v3
compatibility=urn:schemas-microsoft-com:compatibility.v1
settings_2005=http://schemas.microsoft.com/SMI/2005/WindowsSettings
settings_2016=http://schemas.microsoft.com/SMI/2016/WindowsSettings

# Step NAME NAMESPACE: one XPath step that also matches the namespace.
step() { printf "/*[local-name()='%s' and namespace-uri()='%s']" "$1" "$2"; }

assembly=$(step assembly "$asm_v1")
identity=$assembly$(step assemblyIdentity "$asm_v1")
supported_os=$assembly$(step compatibility "$compatibility")$(step application "$compatibility")$(step supportedOS "$compatibility")
execution_level=$assembly$(step trustInfo "$asm_v3")$(step security "$asm_v3")$(step requestedPrivileges "$asm_v3")$(step requestedExecutionLevel "$asm_v3")
common_controls=$assembly$(step dependency "$asm_v1")$(step dependentAssembly "$asm_v1")$(step assemblyIdentity "$asm_v1")
windows_settings=$assembly$(step application "$asm_v3")$(step windowsSettings "$asm_v3")

# expect WHAT XPATH VALUE: the XPath's string value in the manifest is VALUE.
expect() {
  local actual
  actual=$(xmllint --xpath "string($2)" "$manifest" 2>/dev/null || true)
  if [[ $actual == "$3" ]]; then
    pass
  else
    fail "manifest $1: '$actual', expected '$3'"
  fi
}

expect "manifestVersion" "$assembly/@manifestVersion" "1.0"
expect "identity version" "$identity/@version" "1.3.0.0"
expect "identity processorArchitecture" "$identity/@processorArchitecture" "*"
expect "identity name" "$identity/@name" "Velmora Ravelock.exe"
expect "identity type" "$identity/@type" "win32"
expect "supportedOS count" "count($supported_os)" "1"
expect "supportedOS Id" "$supported_os/@Id" "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
expect "requestedExecutionLevel level" "$execution_level/@level" "requireAdministrator"
expect "requestedExecutionLevel uiAccess" "$execution_level/@uiAccess" "False"
expect "common controls name" "$common_controls/@name" "Microsoft.Windows.Common-Controls"
expect "common controls version" "$common_controls/@version" "6.0.0.0"
expect "common controls type" "$common_controls/@type" "win32"
expect "common controls processorArchitecture" "$common_controls/@processorArchitecture" "*"
expect "common controls language" "$common_controls/@language" "*"
expect "common controls publicKeyToken" "$common_controls/@publicKeyToken" "6595b64144ccf1df"
expect "dpiAware" "$windows_settings$(step dpiAware "$settings_2005")" "True/pm"
expect "dpiAwareness" "$windows_settings$(step dpiAwareness "$settings_2016")" "permonitorv2,permonitor"
expect "longPathAware" "$windows_settings$(step longPathAware "$settings_2016")" "true"

echo "windres and manifest: $passed of $((passed + failures)) checks right."

if [[ -s $work/ravelock.res ]]; then
  python3 "$root/tools/check_resources.py" "$work/ravelock.res" "$resources/ravelock.ico" "$manifest" ||
    failures=$((failures + 1))
fi
exit $((failures > 0))
