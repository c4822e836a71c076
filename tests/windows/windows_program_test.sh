#!/usr/bin/env bash
# The programs for Windows as files: each stands alone, needing no DLL but Windows' own; the game
# is a program of the desktop (no console window opens with it) and formctl a console program; the
# game carries its icon at every size, its version and a manifest aware of each monitor's DPI.
#   windows_program_test.sh OBJDUMP WINDRES GAME FORMCTL VERSION
set -uo pipefail
objdump=$1
windres=$2
game=$3
formctl=$4
version=$5
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The DLLs of Windows itself the programs may import: its kernel, windows, drawing, registry,
# shell, COM, input method, sound and device functions, and its C library.
system_dlls=(advapi32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll setupapi.dll
    shell32.dll user32.dll version.dll winmm.dll)

# program; subsystem
cases=(
    "$game;Windows GUI"
    "$formctl;Windows CUI"
)
for case in "${cases[@]}"; do
    IFS=';' read -r program subsystem <<<"$case"
    headers=$("$objdump" -p "$program") || fail "cannot read $program"
    grep -qE "^Subsystem.*\($subsystem\)" <<<"$headers" \
        || fail "$program is not a $subsystem program: $(grep '^Subsystem' <<<"$headers")"
    imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
    [ -n "$imports" ] || fail "$program imports nothing"
    for dll in $imports; do
        [[ " ${system_dlls[*]} " == *" $dll "* ]] || fail "$program needs $dll, which is not Windows' own"
    done
done

resources=$("$windres" --input "$game" --output-format rc) || fail "cannot read the game's resources"
# The icon: one group of the sizes the art pipeline drew, 16 to 256 pixels ("\000" is 256).
grep -qF '"\020\020\000\000", 1, 32' <<<"$resources" || fail "the game's icon has no 16-pixel size"
grep -qF '"\040\040\000\000", 1, 32' <<<"$resources" || fail "the game's icon has no 32-pixel size"
grep -qF '"\060\060\000\000", 1, 32' <<<"$resources" || fail "the game's icon has no 48-pixel size"
grep -qF '"\000\000\000\000", 1, 32' <<<"$resources" || fail "the game's icon has no 256-pixel size"
# The version, with the product's name and the Arabic name (UTF-16: "عدّ الزهور") in the description.
for line in "FILEVERSION ${version/./, }, 0, 0" \
    'VALUE "ProductName", "Projectdelvano"' \
    "VALUE \"ProductVersion\", \"$version\"" \
    'VALUE "FileDescription", L"\x0639\x062f\x0651 \x0627\x0644\x0632\x0647\x0648\x0631 \x2014 a counting game for young children"' \
    'VALUE "OriginalFilename", "projectdelvano.exe"'; do
    grep -qF -- "$line" <<<"$resources" || fail "the game's version lacks $line"
done
# The manifest (resource type 24) is stored as bytes; windres shows them as text.
manifest=$(sed -n '/^1 24 /,/^END/p' <<<"$resources")
# Aware of each monitor's DPI: per-monitor v2 where Windows knows it, per-monitor before.
grep -qE '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest" \
    || fail "the game's manifest does not make it aware of each monitor's DPI (v2): $manifest"
grep -qE '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$manifest" \
    || fail "the game's manifest does not make it aware of each monitor's DPI before Windows 10 1607: $manifest"
grep -qF 'asInvoker' <<<"$manifest" || fail "the game's manifest asks for more rights than its user's"
echo "PASS"
