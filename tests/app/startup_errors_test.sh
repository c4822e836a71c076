#!/usr/bin/env bash
# What a parent sees when the game cannot start: one clear line on standard error and status 1.
#   startup_errors_test.sh GAME FORMCTL
set -uo pipefail
game=$1
formctl=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expect_one_line_and_status_1() {
    local what=$1 status=$2 pattern=$3
    [ "$status" = 1 ] || fail "$what: status $status, expected 1"
    [ "$(wc -l <"$work/stderr")" = 1 ] || fail "$what: expected one line, got: $(cat "$work/stderr")"
    grep -q -- "$pattern" "$work/stderr" || fail "$what: the message does not say '$pattern': $(cat "$work/stderr")"
}

# No display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" 2>"$work/stderr"
expect_one_line_and_status_1 "no display" $? "cannot open a display"

# No font that can show the texts: fontconfig sees an empty font folder.
mkdir -p "$work/fonts"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
echo running | FONTCONFIG_FILE="$work/fonts.conf" "$formctl" >/dev/null 2>"$work/stderr"
expect_one_line_and_status_1 "no font" $? "no installed font"
echo "PASS"
