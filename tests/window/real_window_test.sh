#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by real clicks through xdotool.
#   real_window_test.sh GAME CASE
# exit, back:    clicking "خروج" or "رجوع" ends the program with status 0.
# first_click:   the focus goes to the root window; one click on "خروج" with the focus given back
#                ends the game (the click that brings the focus counts).
# shoot:         clicking an aiming button flies the arrow away from its rest position and back.
# scaled:        at twice the size (--scale 2) a click at twice a button's place presses that
#                button, and the arrow shows at twice its place.
# desktop_scale: the desktop's scale factor (GDK_SCALE) sizes the window.
# small_screen:  on an 800 by 600 screen the whole window is on the screen and "خروج" ends it.
# destroyed:     another program destroys the window: one line, status 1.
# display_lost:  the display goes away: one line, status 1.
# hang_up, interrupt, terminate: SIGHUP, SIGINT and SIGTERM end the game within a second with 128
#                and the signal's number (129, 130, 143).
# hang_up_ignored: a game started with SIGHUP ignored (nohup) plays on through a hang-up, until
#                "خروج" ends it with status 0.
# no_sound_card: SDL looks for sound through ALSA, which finds nothing to play on; the game says so
#                in its one line, with no line of ALSA's own, and plays on until "خروج" ends it.
# keys_C, keys_en_US, keys_ar_EG: under that locale (made for the test when the system has not got
#                it), with a dead-key layout (us intl): Down aims at the next button, and Space
#                typed right after a dead key shoots from there.
# compose:       the locale's Compose table is not read for a game that takes no text; a table of
#                the user's own (~/.XCompose, XCOMPOSEFILE) is read as before.
set -uo pipefail
game=$1
case_name=$2
source "$(dirname "$0")/x_session.sh"

expect_design_size() {
    [ "$WIDTH" = 1020 ] && [ "$HEIGHT" = 679 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 1020x679"
}

# Command1(5) at 966,300 (its centre 979,313): the arrow rests level with it at Left 816 to 964
# once it has flown. Scaled by $1.
shoot_and_see_the_arrow_fly() {
    local scale=$1
    click $((979 * scale)) $((313 * scale))
    local x=$((900 * scale)) y=$((312 * scale))
    for _ in $(seq 60); do is_red "$x" "$y" || break; done
    ! is_red "$x" "$y" || fail "the arrow did not leave its place"
    for _ in $(seq 200); do is_red "$x" "$y" && break; done
    is_red "$x" "$y" || fail "the arrow did not come back to rest"
}

# The form's row of the arrow's body when it rests level with aiming button $1 (0 at the bottom).
arrow_y() { echo $(((7000 - 500 * $1) / 15 + 12)); }

# wait_until_red X Y | wait_until_not_red X Y: looks again at once, 200 times at most.
wait_until_red() { for _ in $(seq 200); do is_red "$1" "$2" && return 0; done; return 1; }
wait_until_not_red() { for _ in $(seq 200); do is_red "$1" "$2" || return 0; done; return 1; }

# press KEYSYM...: keys typed through the XTEST extension into the focused game window, as a
# keyboard types them (through the input method), not sent to the window as made-up events.
press() { xdotool windowfocus --sync "$window" key --delay 50 "$@"; }

# locale_for NAME: the environment that gives the game locale NAME: the system's own, or one
# compiled into the test's folder when the system has not got it.
locale_for() {
    if locale -a 2>/dev/null | grep -qix "${1/UTF-8/utf8}"; then
        echo "LANG=$1"
        return
    fi
    localedef -i "${1%%.*}" -f UTF-8 "$work/locales/$1" 2>"$work/localedef.log" \
        || [ -e "$work/locales/$1/LC_CTYPE" ] || fail "cannot make the locale $1: $(cat "$work/localedef.log")"
    echo "LOCPATH=$work/locales LANG=$1"
}

# traced_game CASE ENV...: the game under strace, with a home of its own and the environment given,
# ended by "خروج"; what each of its threads opened and read is left in $work/CASE.trace.THREAD.
traced_game() {
    local case=$1
    shift
    mkdir -p "$work/$case-home"
    # LeakSanitizer cannot look for leaks in a program traced (a sanitizer build's): the traced runs
    # go without; every other test of the game still looks.
    start_game env HOME="$work/$case-home" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" strace -ff -qq -e trace=openat,read,close -o "$work/$case.trace" "$game"
    window=$(timeout 10 xdotool search --sync --onlyvisible --classname projectdelvano | head -n 1) \
        || fail "the game window did not appear: $(cat "$work/game.log")"
    click 128 652
    expect_end 0 5
}

# read_compose_tables CASE: the Compose tables the game read from (libX11 opens the locale's to see
# that it is there, whichever it then reads).
read_compose_tables() {
    perl -ne 'if (/^openat\(.*"([^"]*)".*= (\d+)$/) { $open{$2} = $1 }
        elsif (/^read\((\d+),.*= [1-9]\d*$/) { my $file = $open{$1} // ""; print "$file\n" if $file =~ /Compose$/ }
        elsif (/^close\((\d+)\)/) { delete $open{$1} }
        %open = () if eof' "$work/$1.trace".* | sort -u
}

case "$case_name" in
keys_C | keys_en_US | keys_ar_EG)
    locale=${case_name#keys_}.UTF-8
    environment=$(locale_for "$locale")
    start_display 1280x800
    setxkbmap -layout us -variant intl || fail "cannot set the keyboard layout us(intl)"
    # shellcheck disable=SC2086 # the environment's words are separate assignments
    start_game env -u LC_ALL $environment "$game"
    find_window
    wait_until_red 900 "$(arrow_y 10)" || fail "the arrow is not level with button 10 at the start"
    press Down
    wait_until_red 900 "$(arrow_y 9)" || fail "Down did not aim at button 9 under $locale"
    press dead_acute space
    wait_until_not_red 900 "$(arrow_y 9)" || fail "Space after a dead key did not shoot under $locale"
    click 128 652
    expect_end 0
    ;;
compose)
    start_display 1280x800
    printf '<Multi_key> <a> <a> : "\303\245"\n' >"$work/own.XCompose"
    traced_game none
    [ -z "$(read_compose_tables none)" ] || fail "the game read the Compose tables $(read_compose_tables none)"
    mkdir -p "$work/home-home" && cp "$work/own.XCompose" "$work/home-home/.XCompose"
    traced_game home
    [ "$(read_compose_tables home)" = "$work/home-home/.XCompose" ] \
        || fail "the game did not read the user's ~/.XCompose alone: $(read_compose_tables home)"
    traced_game variable XCOMPOSEFILE="$work/own.XCompose"
    [ "$(read_compose_tables variable)" = "$work/own.XCompose" ] \
        || fail "the game did not read the table XCOMPOSEFILE names alone: $(read_compose_tables variable)"
    ;;
exit | back)
    start_display 1280x800
    start_game "$game"
    find_window
    expect_design_size
    if [ "$case_name" = exit ]; then click 128 652; else click 228 652; fi # Command10, Command3
    expect_end 0
    ;;
first_click)
    start_display 1280x800
    start_game "$game"
    find_window
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    xdotool windowfocus "$root"
    xdotool mousemove --window "$window" 128 652
    xdotool windowfocus "$window" click 1
    expect_end 0
    ;;
shoot)
    start_display 1280x800
    start_game "$game"
    find_window
    shoot_and_see_the_arrow_fly 1
    click 128 652
    expect_end 0
    ;;
scaled)
    start_display 2560x1600
    start_game "$game" --scale 2
    find_window
    [ "$WIDTH" = 2040 ] && [ "$HEIGHT" = 1358 ] || fail "the window is ${WIDTH}x${HEIGHT}, not twice 1020x679"
    # The arrow rests with its body through the form's pixel 900,148: at 1800,296 here, once the
    # first frame has been drawn.
    for _ in $(seq 100); do is_red 1800 296 && break; done
    is_red 1800 296 || fail "the arrow does not show at twice its place: $(colour_at 1800 296)"
    shoot_and_see_the_arrow_fly 2
    click $((128 * 2)) $((652 * 2))
    expect_end 0
    ;;
desktop_scale)
    start_display 2560x1600
    GDK_SCALE=2 start_game "$game"
    find_window
    [ "$WIDTH" = 2040 ] && [ "$HEIGHT" = 1358 ] || fail "the window is ${WIDTH}x${HEIGHT}, not twice 1020x679"
    click $((128 * 2)) $((652 * 2))
    expect_end 0
    ;;
small_screen)
    start_display 800x600
    start_game "$game"
    find_window
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 600 ] \
        || fail "the window at ${X},${Y} sized ${WIDTH}x${HEIGHT} is not all on the 800x600 screen"
    # "خروج" at the same place of the form, in the smaller window.
    click $((128 * WIDTH / 1020)) $((652 * HEIGHT / 679))
    expect_end 0
    ;;
destroyed)
    start_display 1280x800
    start_game "$game"
    find_window
    xdotool windowclose "$window"
    expect_end 1
    expect_one_line "destroyed the game's window"
    ;;
display_lost)
    start_display 1280x800
    start_game "$game"
    find_window
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    expect_end 1
    expect_one_line "lost the connection to the display"
    ;;
hang_up | interrupt | terminate)
    declare -A signals=([hang_up]="HUP 129" [interrupt]="INT 130" [terminate]="TERM 143")
    start_display 1280x800
    # A shell's background job starts with SIGINT ignored; the game is started as from a terminal.
    start_game env --default-signal=INT "$game"
    find_window
    read -r signal status <<<"${signals[$case_name]}"
    end_on_request "$signal" "$status"
    [ ! -s "$work/game.log" ] || fail "the game wrote on standard error: $(cat "$work/game.log")"
    ;;
hang_up_ignored)
    start_display 1280x800
    start_game env --ignore-signal=HUP "$game"
    find_window
    kill -HUP "$game_pid"
    click 128 652
    expect_end 0
    ;;
no_sound_card)
    start_display 1280x800
    : >"$work/alsa.conf" # no card, no device: opening the default output fails on any machine
    start_game env SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/alsa.conf" "$game"
    find_window
    click 128 652
    expect_end 0
    expect_one_line "^projectdelvano: no audio device ("
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
