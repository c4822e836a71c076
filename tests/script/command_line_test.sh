#!/usr/bin/env bash
# The game's command line as a parent types it, with no display needed: --version and --help print
# and end with status 0; anything else is named in one line on standard error, with status 2.
#   command_line_test.sh [RUNNER...] GAME VERSION
# A RUNNER runs a program of another system: scripts/wine-run PREFIX for the game for Windows, whose
# output, redirected as here, is printed as from a console (its lines end in CR LF there).
set -uo pipefail
runner=("${@:1:$#-2}")
game=${*:$#-1:1}
version=${*:$#:1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# name; arguments; status; the first line of standard output; the one line of standard error
cases=(
    "version;--version;0;projectdelvano $version;"
    "help;--help;0;Usage: projectdelvano [--scale N] [--fullscreen] [--digits latin|arabic-indic];"
    "unknown option;--colour;2;;projectdelvano: unknown option '--colour' (the options are --help, --version, --scale N, --fullscreen, --digits latin|arabic-indic)"
    "argument;garden;2;;projectdelvano: unexpected argument 'garden' (the options are --help, --version, --scale N, --fullscreen, --digits latin|arabic-indic)"
    "digits unknown;--digits roman;2;;projectdelvano: option '--digits' takes latin or arabic-indic, not 'roman'"
    "scale out of range;--scale 5;2;;projectdelvano: option '--scale' takes a number from 1 to 4 in quarters (1, 1.25, 1.5 ... 4), not '5'"
)
for case in "${cases[@]}"; do
    IFS=';' read -r name arguments expected_status expected_out expected_err <<<"$case"
    status=0
    # shellcheck disable=SC2086 # the arguments are split at blanks
    env -u DISPLAY -u WAYLAND_DISPLAY "${runner[@]}" "$game" $arguments >"$work/stdout" 2>"$work/stderr" || status=$?
    sed -i 's/\r$//' "$work/stdout" "$work/stderr"
    [ "$status" = "$expected_status" ] || fail "$name: status $status, expected $expected_status"
    if [ -n "$expected_out" ]; then
        [ "$(head -n 1 "$work/stdout")" = "$expected_out" ] || fail "$name: printed $(cat "$work/stdout")"
    else
        [ ! -s "$work/stdout" ] || fail "$name: printed $(cat "$work/stdout")"
    fi
    if [ -n "$expected_err" ]; then
        [ "$(cat "$work/stderr")" = "$expected_err" ] || fail "$name: said $(cat "$work/stderr")"
    else
        [ ! -s "$work/stderr" ] || fail "$name: said $(cat "$work/stderr")"
    fi
done
echo "PASS"
