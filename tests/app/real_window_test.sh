#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by real clicks through xdotool.
#   real_window_test.sh GAME exit|back|shoot
# exit, back: clicking "خروج" or "رجوع" ends the program with status 0 within two seconds.
# shoot: clicking an aiming button flies the arrow away from its rest position and back again,
#        as seen in screenshots of the window.
# no_sound_card: SDL looks for sound through ALSA, which finds nothing to play on; the game says so
#        in its one line, with no line of ALSA's own, and plays on until "خروج" ends it.
set -euo pipefail
game=$1
case_name=$2

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of our own: Xvfb picks a free number and tells it through -displayfd.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display_number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display_number"

audio=(SDL_AUDIODRIVER=dummy)
if [ "$case_name" = no_sound_card ]; then
    : >"$work/alsa.conf" # no card, no device: opening the default output fails on any machine
    audio=(SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/alsa.conf")
fi
env "${audio[@]}" "$game" 2>"$work/game.log" &
game_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) \
    || fail "the game window did not appear: $(cat "$work/game.log")"
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
[ "$WIDTH" = 1020 ] && [ "$HEIGHT" = 679 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 1020x679"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Red, as the arrow's body is, at a point of the window?
is_red() {
    local colour
    colour=$(import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}')
    local r=$((16#${colour:1:2})) g=$((16#${colour:3:2})) b=$((16#${colour:5:2}))
    [ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]
}

expect_end_with_status_zero() {
    timeout 2 tail --pid="$game_pid" -f /dev/null || fail "the game still runs two seconds after the click"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
}

case "$case_name" in
exit)
    click 128 652 # Command10, "خروج"
    expect_end_with_status_zero
    ;;
back)
    click 228 652 # Command3, "رجوع"
    expect_end_with_status_zero
    ;;
shoot)
    # Command1(5) at 966,300: the arrow rests level with it at Left 816 to 964 once it has flown.
    click 979 313
    probe_x=900 probe_y=312
    for _ in $(seq 60); do is_red "$probe_x" "$probe_y" || break; done
    ! is_red "$probe_x" "$probe_y" || fail "the arrow did not leave its place"
    for _ in $(seq 200); do is_red "$probe_x" "$probe_y" && break; done
    is_red "$probe_x" "$probe_y" || fail "the arrow did not come back to rest"
    click 128 652
    expect_end_with_status_zero
    ;;
no_sound_card)
    click 128 652
    expect_end_with_status_zero
    [ "$(wc -l <"$work/game.log")" = 1 ] && grep -q "^projectdelvano: no audio device (" "$work/game.log" \
        || fail "expected the game's one line about sound, got: $(cat "$work/game.log")"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
