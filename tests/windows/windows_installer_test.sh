#!/usr/bin/env bash
# The installer for Windows as a parent runs it, with /S (no questions asked), in a Wine prefix made
# for this test alone under SCRATCH and removed after it, whose desktop is a folder of its own (a new
# prefix links it to $HOME: the test's HOME is a folder of its own too). For everyone (an
# administrator's choice; Wine's user is an administrator) and for one user (/CurrentUser) it puts
# the program, README.txt and the licences into the folder of programs, a shortcut with the game's
# Arabic name and the program's icon into the Start menu and onto the desktop (not with
# /NoDesktopShortcut), and an entry into the system's list of programs; the entry's quiet
# uninstaller takes all of it off again.
#
# Signed: the test makes a throw-away code-signing certificate (openssl) and an installer signed
# with it, as the build signs with a real one (sign-file, makensis -DSIGN_SCRIPT), from the same
# staged files; osslsigncode verifies the installer, the program and the uninstaller it installs
# against that certificate, and refuses them against another certificate and once a byte changes.
#
# With the game running (on a display of the test's own, Xvfb), from the installed folder or from
# elsewhere (then its mutex alone tells), the installer and the quiet uninstaller end with status 3,
# and the uninstaller run with questions ends with 1 when its Retry/Cancel box is cancelled; none
# changes anything. Once the game is closed the uninstaller takes everything off.
#   windows_installer_test.sh WINE_RUN INSTALLER STAGE VERSION SCRATCH NSI SIGN_FILE
# STAGE is the folder the installer was made from: the program, README.txt and the licences; the
# zip of the game is STAGE.zip. NSI is the installer's configured script, SIGN_FILE the build's
# signing program.
set -uo pipefail
wine_run=$1
installer=$2
stage=$3
version=$4
nsi=$6
sign_file=$7
source "$(dirname "$0")/../window/x_session.sh"
mkdir -p "$5"
scratch=$(mktemp -d "$5/installer-test.XXXXXX")
prefix=$scratch/prefix
stop_wine() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    WINEPREFIX=$prefix wineserver -w 2>/dev/null
}
trap 'stop_wine; cleanup; rm -rf "$scratch"' EXIT
export HOME=$scratch/home
mkdir -p "$HOME"

name="عدّ الزهور"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\projectdelvano'
# The status of an installer or uninstaller that changed nothing because the game runs.
game_running=3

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
    rm -f "$scratch/entry.reg"
    "$wine_run" "$prefix" reg export "$1\\$uninstall_key" "Z:${scratch//\//\\}\\entry.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r'
}
# listing FOLDER: what a folder holds, every file with its checksum.
listing() { (cd "$1" && find . -type f -exec md5sum {} + | sort); }

# The zip and the installer carry README.txt: UTF-8 with a byte order mark, CRLF line ends, in
# English and Arabic.
readme=$stage/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no UTF-8 byte order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "README.txt is not UTF-8"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "README.txt has lines without CRLF"
for text in "projectdelvano.exe" "Uninstall" "للعب" "للإزالة" "$version"; do
    grep -qF "$text" "$readme" || fail "README.txt does not say \"$text\""
done
zipped=$(cmake -E tar tf "$stage.zip") || fail "cannot read $(basename "$stage").zip"
grep -qxF "$(basename "$stage")/README.txt" <<<"$zipped" || fail "README.txt is not in $(basename "$stage").zip"

# A throw-away code-signing certificate, another one, and the installer signed with the first.
certificate() {
    openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -keyout "$scratch/$1-key.pem" \
        -out "$scratch/$1.pem" -subj "/CN=Projectdelvano test signing $1" \
        -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
        -addext "basicConstraints=critical,CA:FALSE" >"$scratch/openssl.log" 2>&1 \
        || fail "openssl cannot make a certificate: $(cat "$scratch/openssl.log")"
}
certificate signing
certificate other
export SIGN_CERT=$scratch/signing.pem SIGN_KEY=$scratch/signing-key.pem
signed_stage=$scratch/stage
signed_installer=$scratch/$(basename "$installer")
cp -r "$stage" "$signed_stage"
"$sign_file" "$signed_stage/projectdelvano.exe" || fail "sign-file cannot sign the program"
makensis -V2 -WX -INPUTCHARSET UTF8 -DSIGN_SCRIPT="$sign_file" -DSTAGE="$signed_stage" \
    -DINSTALLER="$signed_installer" "$nsi" >"$scratch/makensis.log" 2>&1 \
    || fail "makensis cannot make a signed installer: $(cat "$scratch/makensis.log")"
unset SIGN_CERT SIGN_KEY
# verify FILE: signed with the test's certificate, and not with the other one.
verify() {
    osslsigncode verify -CAfile "$scratch/signing.pem" -in "$1" >"$scratch/verify.log" 2>&1 \
        && grep -q "^Signature verification: ok" "$scratch/verify.log" \
        || fail "$(basename "$1")'s signature does not verify: $(cat "$scratch/verify.log")"
    echo "osslsigncode verify $(basename "$1"): $(grep -E "^(Signature verification|Number of verified signatures|Succeeded)" \
        "$scratch/verify.log" | tr '\n' ';' | sed 's/;$//; s/;/; /g')"
    ! osslsigncode verify -CAfile "$scratch/other.pem" -in "$1" >/dev/null 2>&1 \
        || fail "$(basename "$1")'s signature verifies against another certificate"
}
verify "$signed_installer"
verify "$signed_stage/projectdelvano.exe"
cp "$signed_installer" "$scratch/changed.exe"
printf 'X' | dd of="$scratch/changed.exe" bs=1 seek=4096 conv=notrunc status=none
! osslsigncode verify -CAfile "$scratch/signing.pem" -in "$scratch/changed.exe" >/dev/null 2>&1 \
    || fail "the installer's signature verifies with a byte changed"

# The prefix, its desktop a folder of its own.
"$wine_run" "$prefix" cmd /c ver >/dev/null || fail "cannot make the Wine prefix"
user_desktop=$(unix_path "$(expand '%USERPROFILE%\Desktop')")
if [ -L "$user_desktop" ]; then
    rm "$user_desktop" && mkdir "$user_desktop" || fail "cannot give the prefix a desktop of its own"
fi

start_display 1280x800

# with_game_running WHERE FOLDER PROGRAM: starts the game (WHERE: from the installed folder, or from
# elsewhere), expects the installer and the quiet uninstaller to end with status 3, the uninstaller
# with questions with 1 once its box is cancelled, and the installation to stay as it is; ends the
# game.
with_game_running() {
    local where=$1 installed=$2 game=$3 before status
    before=$(listing "$installed")
    start_game "$wine_run" "$prefix" "$game"
    find_window
    "$wine_run" "$prefix" "$installer_used" ${option:+"$option"} /S
    status=$?
    [ "$status" = "$game_running" ] || fail "$mode, the game running $where: the installer ended with status $status"
    "$wine_run" "$prefix" "$uninstaller" "${arguments[@]}"
    status=$?
    [ "$status" = "$game_running" ] || fail "$mode, the game running $where: the uninstaller ended with status $status"
    # Asked (no /S), the uninstaller shows the box Retry/Cancel; Cancel (Escape) ends it with 1.
    local asked=() argument asking box
    for argument in "${arguments[@]}"; do
        [ "$argument" = /S ] || asked+=("$argument")
    done
    "$wine_run" "$prefix" "$uninstaller" "${asked[@]}" &
    asking=$!
    box=$(timeout 20 xdotool search --sync --onlyvisible --pid "$asking" | head -n 1) \
        || fail "$mode, the game running $where: the uninstaller asks nothing"
    xdotool mousemove --window "$box" 20 20 key Escape
    status=0
    timeout 20 tail --pid="$asking" -f /dev/null || fail "$mode, the game running $where: Cancel does not end the uninstaller"
    wait "$asking" || status=$?
    [ "$status" = 1 ] || fail "$mode, the game running $where: Cancel ended the uninstaller with status $status"
    [ "$(listing "$installed")" = "$before" ] || fail "$mode, the game running $where: the installation changed"
    entry "$root" >/dev/null || fail "$mode, the game running $where: the entry left the list of programs"
    [ -f "$shortcut" ] || fail "$mode, the game running $where: the Start menu shortcut is gone"
    stop_wine
    wait "$game_pid" 2>/dev/null
    game_pid=""
    echo "PASS: $mode, the game running $where: status $game_running without questions, 1 on Cancel, nothing changed"
}

# mode; installer (the build's, or the one signed with the test's certificate); installer option
# (for an administrator, everyone is the choice made without one); desktop shortcut option;
# registry root; install folder; Start menu folder; desktop folder
cases=(
    "everyone;$installer;;;HKLM;C:\\Program Files\\Projectdelvano;%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs;%PUBLIC%\\Desktop"
    "one user;$signed_installer;/CurrentUser;;HKCU;%LOCALAPPDATA%\\Programs\\Projectdelvano;%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs;%USERPROFILE%\\Desktop"
    "one user, no desktop shortcut;$installer;/CurrentUser;/NoDesktopShortcut;HKCU;%LOCALAPPDATA%\\Programs\\Projectdelvano;%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs;"
)
for case in "${cases[@]}"; do
    IFS=';' read -r mode installer_used option desktop_option root folder menu desktop <<<"$case"
    folder=$(expand "$folder")
    menu=$(expand "$menu")
    [ -n "$folder" ] && [ -n "$menu" ] || fail "$mode: cannot read Windows' folders (making the prefix failed?)"
    program="$folder\\projectdelvano.exe"

    in_windows "$installer_used" ${option:+"$option"} ${desktop_option:+"$desktop_option"} /S \
        || fail "$mode: the installer ended with status $?"

    installed=$(unix_path "$folder")
    [ "$(cd "$installed" 2>/dev/null && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')" \
        = "./README.txt ./licences ./projectdelvano.exe ./uninstall.exe " ] \
        || fail "$mode: $folder holds $(ls -A "$installed" 2>&1)"
    [ "$installer_used" = "$installer" ] && from=$stage || from=$signed_stage
    cmp -s "$from/projectdelvano.exe" "$installed/projectdelvano.exe" || fail "$mode: the installed program differs"
    cmp -s "$from/README.txt" "$installed/README.txt" || fail "$mode: the installed README.txt differs"
    diff -r "$from/licences" "$installed/licences" >/dev/null || fail "$mode: the installed licences differ"
    if [ "$installer_used" = "$signed_installer" ]; then
        verify "$installed/projectdelvano.exe"
        verify "$installed/uninstall.exe"
    fi

    # Each shortcut starts the installed program and shows its icon: its link names the program as
    # its target (in the system's code page) and as its icon's file (in UTF-16).
    shortcut=$(unix_path "$menu\\$name.lnk")
    desktop_shortcuts=("$(unix_path "$(expand '%PUBLIC%\Desktop')\\$name.lnk")" "$user_desktop/$name.lnk")
    expected=("$shortcut")
    [ -z "$desktop" ] || expected+=("$(unix_path "$(expand "$desktop")\\$name.lnk")")
    for link in "${expected[@]}"; do
        [ -f "$link" ] || fail "$mode: no shortcut \"$name\" in $(dirname "$link"): $(ls "$(dirname "$link")")"
        strings -a "$link" | grep -qxF "$program" || fail "$mode: the shortcut $link does not start $program"
        strings -a -el "$link" | grep -qF "$program" || fail "$mode: the shortcut $link's icon is not $program's"
    done
    for link in "${desktop_shortcuts[@]}"; do
        [[ " ${expected[*]} " == *" $link "* ]] || [ ! -e "$link" ] || fail "$mode: a shortcut on the desktop: $link"
    done

    entry "$root" >"$scratch/entry.txt" || fail "$mode: no entry in $root's list of programs"
    for line in "\"DisplayName\"=\"$name (Projectdelvano)\"" \
        "\"DisplayIcon\"=\"${program//\\/\\\\},0\"" \
        "\"DisplayVersion\"=\"$version\"" \
        "\"InstallLocation\"=\"${folder//\\/\\\\}\""; do
        grep -qxF "$line" "$scratch/entry.txt" || fail "$mode: the entry lacks $line: $(cat "$scratch/entry.txt")"
    done

    # The quiet uninstaller as the entry names it: "FOLDER\uninstall.exe" /MODE /S _?=FOLDER.
    quiet=$("$wine_run" "$prefix" reg query "$root\\$uninstall_key" /v QuietUninstallString | tr -d '\r' \
        | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
    [[ "$quiet" =~ ^\"([^\"]*)\"\ (.*)$ ]] || fail "$mode: the quiet uninstaller is \"$quiet\""
    uninstaller=${BASH_REMATCH[1]}
    arguments_text=${BASH_REMATCH[2]}
    [ "$uninstaller" = "$folder\\uninstall.exe" ] || fail "$mode: the uninstaller is $uninstaller"
    [[ "$arguments_text" == *" _?=$folder" ]] || fail "$mode: the quiet uninstaller does not run in place: $quiet"
    # _?= takes the rest of the line, spaces and all.
    read -ra arguments <<<"${arguments_text% _?=*}"
    arguments+=("_?=$folder")

    if [ "$mode" = "one user" ]; then
        with_game_running "from its folder" "$installed" "$program"
        with_game_running "from elsewhere" "$installed" "$stage/projectdelvano.exe"
    fi

    in_windows "$uninstaller" "${arguments[@]}" || fail "$mode: the uninstaller ended with status $?"

    [ ! -e "$installed" ] || fail "$mode: $folder is left: $(find "$installed")"
    for link in "${expected[@]}"; do
        [ ! -e "$link" ] || fail "$mode: the shortcut $link is left"
    done
    ! entry "$root" >/dev/null || fail "$mode: the entry is left in $root's list of programs"
    echo "PASS: $mode"
done
