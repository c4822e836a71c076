#!/usr/bin/env bash
# The installer for Windows as a parent runs it, with /S (no questions asked), in a Wine prefix made
# for this test alone under SCRATCH and removed after it. For everyone (an administrator's choice;
# Wine's user is an administrator) and for one user (/CurrentUser) it puts the program and its
# licences into the folder of programs, a shortcut with the game's Arabic name and the program's
# icon into the Start menu, and an entry into the system's list of programs; the entry's quiet
# uninstaller takes all of it off again.
#   windows_installer_test.sh WINE_RUN INSTALLER STAGE VERSION SCRATCH
# STAGE is the folder the installer was made from: the program and its licences.
set -uo pipefail
wine_run=$1
installer=$2
stage=$3
version=$4
mkdir -p "$5"
work=$(mktemp -d "$5/installer-test.XXXXXX")
prefix=$work/prefix
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

name="عدّ الزهور"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\projectdelvano'

# in_windows PROGRAM [ARGUMENT...]: a Windows program in the test's prefix; returns once every
# process it started has ended too (an uninstaller goes on from a copy of itself).
in_windows() {
    "$wine_run" "$prefix" "$@" || return
    WINEPREFIX=$prefix wineserver -w
}
# expand TEXT: the text with Windows' environment variables (%NAME%) replaced by their values.
expand() {
    local text=$1 variable value
    while [[ $text =~ %([A-Za-z]+)% ]]; do
        variable=${BASH_REMATCH[1]}
        value=$("$wine_run" "$prefix" cmd /c echo "%$variable%" | tr -d '\r')
        [ -n "$value" ] && [ "$value" != "%$variable%" ] || fail "Windows knows no %$variable%"
        text=${text//"%$variable%"/$value}
    done
    echo "$text"
}
# unix_path WINDOWS_PATH: where a path of the prefix is on Linux.
unix_path() { "$wine_run" "$prefix" winepath -u "$1"; }

# entry ROOT: the program's entry in the list of programs, as UTF-8 lines NAME=VALUE, through
# reg export (reg query would print the Arabic name in the console's code page).
entry() {
    rm -f "$work/entry.reg"
    "$wine_run" "$prefix" reg export "$1\\$uninstall_key" "Z:${work//\//\\}\\entry.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r'
}

# mode; installer option (for an administrator, everyone is the choice made without one); registry
# root; install folder; Start menu folder
cases=(
    'everyone;;HKLM;C:\Program Files\Projectdelvano;%ProgramData%\Microsoft\Windows\Start Menu\Programs'
    'one user;/CurrentUser;HKCU;%LOCALAPPDATA%\Programs\Projectdelvano;%APPDATA%\Microsoft\Windows\Start Menu\Programs'
)
for case in "${cases[@]}"; do
    IFS=';' read -r mode option root folder menu <<<"$case"
    folder=$(expand "$folder")
    menu=$(expand "$menu")
    [ -n "$folder" ] && [ -n "$menu" ] || fail "$mode: cannot read Windows' folders (making the prefix failed?)"
    program="$folder\\projectdelvano.exe"

    in_windows "$installer" ${option:+"$option"} /S || fail "$mode: the installer ended with status $?"

    installed=$(unix_path "$folder")
    [ "$(cd "$installed" 2>/dev/null && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')" \
        = "./licences ./projectdelvano.exe ./uninstall.exe " ] \
        || fail "$mode: $folder holds $(ls -A "$installed" 2>&1)"
    cmp -s "$stage/projectdelvano.exe" "$installed/projectdelvano.exe" || fail "$mode: the installed program differs"
    diff -r "$stage/licences" "$installed/licences" >/dev/null || fail "$mode: the installed licences differ"

    # The shortcut starts the installed program and shows its icon: its link names the program as
    # its target (in the system's code page) and as its icon's file (in UTF-16).
    shortcut=$(unix_path "$menu\\$name.lnk")
    [ -f "$shortcut" ] || fail "$mode: no shortcut \"$name\" in $menu: $(ls "$(unix_path "$menu")")"
    strings -a "$shortcut" | grep -qxF "$program" || fail "$mode: the shortcut does not start $program"
    strings -a -el "$shortcut" | grep -qF "$program" || fail "$mode: the shortcut's icon is not $program's"

    entry "$root" >"$work/entry.txt" || fail "$mode: no entry in $root's list of programs"
    for line in "\"DisplayName\"=\"$name (Projectdelvano)\"" \
        "\"DisplayIcon\"=\"${program//\\/\\\\},0\"" \
        "\"DisplayVersion\"=\"$version\"" \
        "\"InstallLocation\"=\"${folder//\\/\\\\}\""; do
        grep -qxF "$line" "$work/entry.txt" || fail "$mode: the entry lacks $line: $(cat "$work/entry.txt")"
    done

    # The quiet uninstaller as the entry names it: "FOLDER\uninstall.exe" /MODE /S.
    quiet=$("$wine_run" "$prefix" reg query "$root\\$uninstall_key" /v QuietUninstallString | tr -d '\r' \
        | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
    [[ "$quiet" =~ ^\"([^\"]*)\"\ (.*)$ ]] || fail "$mode: the quiet uninstaller is \"$quiet\""
    uninstaller=${BASH_REMATCH[1]}
    read -ra arguments <<<"${BASH_REMATCH[2]}"
    [ "$uninstaller" = "$folder\\uninstall.exe" ] || fail "$mode: the uninstaller is $uninstaller"
    in_windows "$uninstaller" "${arguments[@]}" || fail "$mode: the uninstaller ended with status $?"

    [ ! -e "$installed" ] || fail "$mode: $folder is left: $(find "$installed")"
    [ ! -e "$shortcut" ] || fail "$mode: the shortcut is left"
    ! entry "$root" >/dev/null || fail "$mode: the entry is left in $root's list of programs"
    echo "PASS: $mode"
done
