#!/usr/bin/env bash
# The game's window under a real window manager (openbox) on a display of the test's own.
#   window_manager_test.sh GAME CASE [ARTEFACT_DIR]
# title:        the title bar reads the window's caption in UTF-8, in a C locale too; a
#               screenshot of the title bar is kept as TITLE_BAR.png in ARTEFACT_DIR.
# actions:      the manager offers closing and moving, not maximising, and reads the decorations
#               asked for: title bar, border and window menu.
# fullscreen:   F11 shows the form full screen, centred, black bars at the sides, and back.
# fullscreen_from_start: with --fullscreen the first screen is the whole form, scaled, not only
#               the parts that change later.
# first_click:  after the focus went to another window, one click on "خروج" ends the game.
set -uo pipefail
game=$1
case_name=$2
artefacts=${3:-}
source "$(dirname "$0")/x_session.sh"

caption="عدّ الزهور — من إعداد فريق دلفانو"

# property NAME: the game window's property as xprop prints it, without the name.
property() { xprop -id "$window" "$1" | sed 's/^[^=]*= //'; }

case "$case_name" in
title)
    start_display 1280x800
    start_window_manager
    LANG=C LC_ALL=C start_game "$game"
    find_window
    [ "$(property _NET_WM_NAME)" = "\"$caption\"" ] || fail "_NET_WM_NAME is $(property _NET_WM_NAME)"
    xprop -id "$window" WM_NAME | grep -q '^WM_NAME(UTF8_STRING) = ' \
        || fail "WM_NAME is not UTF-8 text: $(xprop -id "$window" WM_NAME)"
    [ "$(property WM_NAME)" = "\"$caption\"" ] || fail "WM_NAME is $(property WM_NAME)"
    if [ -n "$artefacts" ]; then
        # The frame openbox draws around the window: its title bar lies above the client area.
        import -window root -crop "$((WIDTH + 8))x40+$((X - 4))+$((Y - 36))" "$artefacts/title-bar.png" \
            || fail "cannot keep a screenshot of the title bar"
    fi
    click 128 652
    expect_end 0
    ;;
actions)
    start_display 1280x800
    start_window_manager
    start_game "$game"
    find_window
    actions=$(property _NET_WM_ALLOWED_ACTIONS)
    for wanted in _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE; do
        grep -q "$wanted" <<<"$actions" || fail "the manager does not offer $wanted: $actions"
    done
    for unwanted in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
        ! grep -q "$unwanted" <<<"$actions" || fail "the manager offers $unwanted: $actions"
    done
    # Motif hints: functions and decorations given; moving and closing; border, title, menu.
    [ "$(property _MOTIF_WM_HINTS)" = "0x3, 0x24, 0x1a, 0x0, 0x0" ] \
        || fail "the window asks for $(property _MOTIF_WM_HINTS)"
    click 128 652
    expect_end 0
    ;;
fullscreen)
    start_display 1920x1080
    start_window_manager
    start_game "$game"
    find_window
    xdotool key --window "$window" F11
    for _ in $(seq 500); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 1920 ] && break
    done
    [ "$WIDTH" = 1920 ] && [ "$HEIGHT" = 1080 ] || fail "full screen the window is ${WIDTH}x${HEIGHT}"
    # The form, scaled by 1080/679, is 1622 pixels wide: bars of 149 pixels on either side.
    for _ in $(seq 200); do [ "$(colour_at 10 540)" = 000000 ] && [ "$(colour_at 1000 540)" != 000000 ] && break; done
    for x in 10 140 1780 1910; do
        [ "$(colour_at "$x" 540)" = 000000 ] || fail "no black bar at $x,540: $(colour_at "$x" 540)"
    done
    for x in 160 1000 1760; do
        [ "$(colour_at "$x" 540)" != 000000 ] || fail "the form does not show at $x,540"
    done
    # "خروج" at its place in the scaled form.
    click $((149 + 128 * 1622 / 1020)) $((652 * 1080 / 679))
    expect_end 0
    ;;
fullscreen_from_start)
    start_display 1920x1080
    start_window_manager
    start_game "$game" --fullscreen
    find_window
    for _ in $(seq 500); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 1920 ] && break
    done
    [ "$WIDTH" = 1920 ] && [ "$HEIGHT" = 1080 ] || fail "full screen from the start the window is ${WIDTH}x${HEIGHT}"
    # The whole garden shows, not only the parts that change later: no point of a grid over the
    # scaled form (x 149 to 1771) is left black.
    points=""
    for x in 180 400 620 840 1060 1280 1500 1740; do
        for y in 30 200 380 560 740 920 1060; do points+="%[hex:p{$x,$y}] "; done
    done
    for _ in $(seq 50); do
        import -window "$window" -depth 8 "$work/screen.png" || fail "no screenshot of the window"
        black=$(convert "$work/screen.png" -format "$points" info: | tr ' ' '\n' | grep -c '^000000')
        [ "$black" = 0 ] && break
    done
    [ "$black" = 0 ] || fail "$black of 56 points over the garden are black full screen from the start"
    [ "$(colour_at 10 540)" = 000000 ] || fail "no black bar at 10,540: $(colour_at 10 540)"
    click $((149 + 128 * 1622 / 1020)) $((652 * 1080 / 679))
    expect_end 0
    ;;
first_click)
    start_display 1280x800
    start_window_manager
    start_game "$game"
    find_window
    # Another window, clicked, takes the focus; the first click on the game's "خروج" must count.
    xmessage -geometry +1100+700 "another program" &
    other_pid=$!
    other=$(timeout 10 xdotool search --sync --onlyvisible --class xmessage | head -n 1) || fail "no other window"
    xdotool mousemove --window "$other" 5 5 click 1
    for _ in $(seq 500); do [ "$(xdotool getwindowfocus)" = "$other" ] && break; done
    [ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other window did not take the focus"
    click 128 652
    expect_end 0
    kill "$other_pid"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
