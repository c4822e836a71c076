#!/usr/bin/env bash
# The game for Windows in a real window: under Wine, on a display of the test's own (Xvfb), driven
# by real clicks through xdotool. With no window manager Wine draws no frame: the X window is the
# game window's client area, and its properties carry what the Windows window says of itself (its
# title, its icons, its minimise and maximise boxes as Motif functions).
#   windows_window_test.sh WINE_RUN PREFIX GAME LINUX_BIN ARTEFACT_DIR CASE PROBE
# WINE_RUN PREFIX runs a Windows program (scripts/wine-run); LINUX_BIN holds the Linux build's
# projectdelvano and formctl; PROBE is windows_probe.exe, which does what Windows does and Wine
# does not (windows_probe.cpp).
# first_screen:  at 100 % (96 DPI) the window is 1020 by 679, titled as on Linux, with the icon at
#                16 and 32 pixels, can be moved and closed but neither minimised nor maximised; its
#                first screen is the Linux build's, pixel for pixel, and so is the Linux game's own
#                first screen taken the same way, and so is a later screen with the balloons in
#                sight; "خروج" ends it with status 0. The screenshots stay in ARTEFACT_DIR
#                (windows-first-screen.png, windows-balloons.png, linux-first-screen.png), each
#                Windows one with the Linux screen of its step (-linux.png) and their difference
#                (-difference.png).
# desktop_scale: at 200 % (192 DPI) the window is twice the size, with the icon at 32 and 64 pixels,
#                and "خروج" at twice its place ends it with status 0.
# fullscreen:    F11 shows the game on the whole screen and F11 again in its window, which still
#                has neither a minimise nor a maximise box; "خروج" ends it with status 0.
# end_session:   the end of the session (wineboot --end-session: WM_QUERYENDSESSION, then
#                WM_ENDSESSION) ends the game on its own, with status 143, before Wine would end it.
# dpi_change:    at 100 % the window moves to a monitor at 200 % (WM_GETDPISCALEDSIZE and
#                WM_DPICHANGED, which Wine never sends, sent by PROBE): it asks for twice its size,
#                takes the suggested size, twice its own, and "خروج" at twice its place ends it with
#                status 0. The screen stays in ARTEFACT_DIR as
#                windows-dpi-change.png.
# message_box:   started as from Explorer, with no standard handles, --help, --version and an
#                unknown option each show a box titled with the game's name, with what the game
#                prints elsewhere; closed with OK, the game ends with the status it has elsewhere,
#                0 or 2. Each box stays in ARTEFACT_DIR as windows-message-box-NAME.png.
#
# The first screen changes only as the balloons rise, every 200 ms; nothing else moves before a
# click. A screenshot of a real window is taken at no chosen moment, so it is compared with every
# screen the Linux build's formctl shows in the first 15 s, one a balloon step (taken with `shot`
# after each `advance 200`): it must equal one of them in every pixel. No tolerance: the same code,
# the same libraries from the same Debian sources and the same faces draw both.
set -uo pipefail
wine_run=$1
prefix=$2
game=$3
linux_bin=$4
artefacts=$5
case_name=$6
probe=${7:-}
source "$(dirname "$0")/../window/x_session.sh"

caption="عدّ الزهور — من إعداد فريق دلفانو"
# The game hides its window as it ends. Wine, with no window manager to confirm that the window is
# withdrawn, waits 2 s for that before going on: the game ends within some 2 s more than natively.
wine_end_seconds=6

# Ends every Windows process of the prefix (the game, Wine's desktop) before the display goes.
stop_wine() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    WINEPREFIX=$prefix wineserver -w 2>/dev/null
}
trap 'stop_wine; cleanup' EXIT

# set_dpi DPI: the desktop's DPI in the prefix, as Windows' display settings set it (96 is 100 %).
set_dpi() {
    "$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >"$work/reg.log" 2>&1 || fail "cannot set the DPI: $(cat "$work/reg.log")"
    stop_wine
}

property() { xprop -id "$window" "$1" | sed 's/^[^=]*= //'; }

expect_window_dressed() {
    [ "$(property _NET_WM_NAME)" = "\"$caption\"" ] || fail "the title is $(property _NET_WM_NAME)"
    # Motif hints: functions and decorations given; moving and closing; border, title, window menu.
    [ "$(property _MOTIF_WM_HINTS)" = "0x3, 0x24, 0x1a, 0x0, 0x0" ] \
        || fail "the window allows $(property _MOTIF_WM_HINTS)"
    local icons
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort | tr '\n' ' ')
    [ "$icons" = "$1" ] || fail "the window's icons are $icons, not $1"
}

# The Linux build's screens, one a balloon step: "SIGNATURE STEP" lines in $work/frames.txt, the
# pictures in $work/frames/STEP.png. A signature is the SHA-256 of the pixels alone.
draw_linux_frames() {
    mkdir -p "$work/frames"
    for step in $(seq 0 75); do
        echo "shot $work/frames/$step.png"
        echo "advance 200"
    done | (cd "$work" && "$linux_bin/formctl" >/dev/null 2>"$work/formctl.log") \
        || fail "the Linux formctl could not draw its screens: $(cat "$work/formctl.log")"
    convert "$work/frames"/*.png -alpha off -format '%# %t\n' info: >"$work/frames.txt" \
        || fail "cannot read the Linux screens"
}

# step_of PICTURE: the balloon step of the Linux screen the picture equals, or nothing.
step_of() {
    local signature
    signature=$(convert "$1" -alpha off -format '%#' info:) || fail "cannot read $1"
    awk -v s="$signature" '$1 == s { print $2; exit }' "$work/frames.txt"
}

# screen NAME: a screenshot of the game's window as ARTEFACT_DIR/NAME.png, which must equal a Linux
# screen; sets step to its balloon step. A screenshot caught between two parts of one update of the
# window is taken again, twice at most.
screen() {
    local picture=$artefacts/$1.png
    for _ in 1 2 3; do
        import -window "$window" "$picture" || fail "cannot take a screenshot of the window"
        step=$(step_of "$picture")
        [ -n "$step" ] && return
    done
    # The nearest Linux screen, and how many pixels differ from it.
    local nearest="" least=""
    while read -r _ candidate; do
        local count
        count=$(compare -metric AE "$picture" "$work/frames/$candidate.png" null: 2>&1)
        if [ -z "$least" ] || [ "${count%%.*}" -lt "${least%%.*}" ]; then
            nearest=$candidate
            least=$count
        fi
    done <"$work/frames.txt"
    compare "$picture" "$work/frames/$nearest.png" "$artefacts/$1-difference.png" 2>/dev/null
    fail "$1 equals no Linux screen; the nearest, at step $nearest, differs in $least pixels" \
        "($artefacts/$1-difference.png)"
}

# keep_difference NAME STEP: the difference between ARTEFACT_DIR/NAME.png and the Linux screen of
# its step as NAME-difference.png, that screen as NAME-linux.png; prints how many pixels differ.
keep_difference() {
    cp "$work/frames/$2.png" "$artefacts/$1-linux.png"
    compare -metric AE "$artefacts/$1.png" "$artefacts/$1-linux.png" "$artefacts/$1-difference.png" 2>&1
}

case "$case_name" in
first_screen)
    [ -x "$linux_bin/projectdelvano" ] && [ -x "$linux_bin/formctl" ] \
        || fail "the Linux build's programs are missing from $linux_bin (make builds them)"
    mkdir -p "$artefacts"
    draw_linux_frames
    start_display 1280x800
    set_dpi 96
    start_game "$wine_run" "$prefix" "$game"
    find_window
    [ "$WIDTH" = 1020 ] && [ "$HEIGHT" = 679 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 1020x679"
    expect_window_dressed "Icon (16 x 16) Icon (32 x 32) "
    screen windows-first-screen
    first_step=$step
    # Then a screen with the balloons risen into sight, from the third step on.
    for _ in $(seq 50); do
        screen windows-balloons
        [ "$step" -ge 3 ] && break
    done
    [ "$step" -ge 3 ] || fail "the balloons did not rise into sight"
    balloons_step=$step
    click 128 652 # Command10, "خروج"
    expect_end 0 "$wine_end_seconds"
    stop_wine

    start_game "$linux_bin/projectdelvano"
    find_window
    screen linux-first-screen
    click 128 652
    expect_end 0

    echo "the Windows game's first screen is the Linux screen at balloon step $first_step:" \
        "$(keep_difference windows-first-screen "$first_step") pixels differ;" \
        "with the balloons in sight, at step $balloons_step:" \
        "$(keep_difference windows-balloons "$balloons_step") pixels differ;" \
        "the Linux game's first screen is step $step"
    ;;
desktop_scale)
    start_display 2560x1600
    set_dpi 192
    start_game "$wine_run" "$prefix" "$game"
    find_window
    [ "$WIDTH" = 2040 ] && [ "$HEIGHT" = 1358 ] || fail "the window is ${WIDTH}x${HEIGHT}, not twice 1020x679"
    expect_window_dressed "Icon (32 x 32) Icon (64 x 64) "
    click $((128 * 2)) $((652 * 2))
    expect_end 0 "$wine_end_seconds"
    ;;
fullscreen)
    start_display 1280x800
    set_dpi 96
    start_game "$wine_run" "$prefix" "$game"
    find_window
    xdotool windowfocus --sync "$window" key F11
    for _ in $(seq 500); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 1280 ] && break
    done
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 800 ] || fail "full screen the window is ${WIDTH}x${HEIGHT}"
    xdotool key F11
    for _ in $(seq 500); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 1020 ] && break
    done
    [ "$WIDTH" = 1020 ] && [ "$HEIGHT" = 679 ] || fail "back from full screen the window is ${WIDTH}x${HEIGHT}"
    expect_window_dressed "Icon (16 x 16) Icon (32 x 32) "
    click 128 652
    expect_end 0 "$wine_end_seconds"
    ;;
end_session)
    start_display 1280x800
    set_dpi 96
    start_game "$wine_run" "$prefix" "$game"
    find_window
    "$wine_run" "$prefix" wineboot --end-session >"$work/wineboot.log" 2>&1 \
        || fail "wineboot did not end the session: $(cat "$work/wineboot.log")"
    expect_end 143 "$wine_end_seconds"
    ;;
dpi_change)
    start_display 2560x1600
    set_dpi 96
    start_game "$wine_run" "$prefix" "$game"
    find_window
    "$wine_run" "$prefix" "$probe" dpi-change 192 >"$work/probe.txt" 2>&1 \
        || fail "the probe could not change the DPI: $(cat "$work/probe.txt")"
    [ "$(tr '\n' ' ' <"$work/probe.txt")" = "before 1020x679 asked 2040x1358 after 2040x1358 " ] \
        || fail "at 192 DPI the window went $(tr '\n' ' ' <"$work/probe.txt"), not from 1020x679 to 2040x1358"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = 2040 ] && [ "$HEIGHT" = 1358 ] || fail "the X window is ${WIDTH}x${HEIGHT}, not 2040x1358"
    mkdir -p "$artefacts"
    import -window "$window" "$artefacts/windows-dpi-change.png" || fail "cannot take a screenshot of the window"
    click $((128 * 2)) $((652 * 2))
    expect_end 0 "$wine_end_seconds"
    ;;
message_box)
    start_display 1280x800
    set_dpi 96
    mkdir -p "$artefacts"
    windows_game="Z:${game//\//\\}"
    usage="projectdelvano: unknown option '--colour' (the options are --help, --version, --scale N,"
    usage+=" --fullscreen, --digits latin|arabic-indic)"
    # name; argument; status; the first line of the box's text
    cases=(
        "help;--help;0;Usage: projectdelvano [--scale N] [--fullscreen] [--digits latin|arabic-indic]"
        "version;--version;0;projectdelvano $(sed -n 's/^project(.*VERSION \([0-9.]*\).*/\1/p' \
            "$(dirname "$0")/../../CMakeLists.txt")"
        "unknown-option;--colour;2;$usage"
    )
    for case in "${cases[@]}"; do
        IFS=';' read -r name argument expected_status expected_text <<<"$case"
        # The probe holds the box open until its standard input closes: long enough for a screenshot.
        rm -f "$work/hold"
        mkfifo "$work/hold"
        "$wine_run" "$prefix" "$probe" message-box "$windows_game" "$argument" <"$work/hold" >"$work/probe.txt" 2>&1 &
        probe_pid=$!
        exec {hold}>"$work/hold"
        timeout 20 bash -c 'until grep -q "^text: " "$1" || ! kill -0 "$2" 2>/dev/null; do sleep 0.1; done' \
            _ "$work/probe.txt" "$probe_pid"
        import -window root "$artefacts/windows-message-box-$name.png" 2>/dev/null
        exec {hold}>&-
        wait "$probe_pid" || fail "$name: $(cat "$work/probe.txt")"
        [ "$(sed -n 1p "$work/probe.txt")" = "title: عدّ الزهور" ] || fail "$name: the box is $(cat "$work/probe.txt")"
        [ "$(sed -n 2p "$work/probe.txt")" = "text: $expected_text" ] || fail "$name: the box says $(cat "$work/probe.txt")"
        [ "$(tail -n 1 "$work/probe.txt")" = "status $expected_status" ] \
            || fail "$name: after the box $(tail -n 1 "$work/probe.txt"), not status $expected_status"
    done
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
