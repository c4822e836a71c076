#!/usr/bin/env bash
# What a parent sees when the game cannot start: one clear line on standard error, status 1, and
# where a display is open the same message in a message box (for a game started from a menu). A
# request to end (SIGTERM) ends the game within a second with status 143 while its message box
# waits, the box gone with it, and while fontconfig's start holds the game without end, which a line
# on standard error tells after a few seconds.
#   startup_errors_test.sh GAME FORMCTL
set -uo pipefail
game=$1
formctl=$2
source "$(dirname "$0")/x_session.sh"

expect_one_line_and_status_1() {
    local what=$1 status=$2 pattern=$3
    [ "$status" = 1 ] || fail "$what: status $status, expected 1"
    [ "$(wc -l <"$work/game.log")" = 1 ] || fail "$what: expected one line, got: $(cat "$work/game.log")"
    grep -q -- "$pattern" "$work/game.log" || fail "$what: the message does not say '$pattern': $(cat "$work/game.log")"
}

# An empty font folder for fontconfig: no face can show the texts.
no_fonts() {
    mkdir -p "$work/fonts"
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
    echo "FONTCONFIG_FILE=$work/fonts.conf"
}

# message_box [BOX_OPTIONAL]: the window of the game's message box, titled with its name; nothing
# when none shows within ten seconds, or, with BOX_OPTIONAL, when the game ends without one.
message_box() {
    # The box's title is UTF-8 text that xdotool cannot search; xwininfo lists it. Asked again at
    # once until it shows.
    timeout 10 bash -c 'until xwininfo -root -children | grep "\"projectdelvano\":"; do
        [ -n "$1" ] && ! kill -0 "$2" 2>/dev/null && break; done' _ "${1:-}" "$game_pid" | awk '{ print $1 }'
}

# expect_message_box WHAT PATTERN [BOX_OPTIONAL]: the game shows its message in a box titled with
# its name; Return closes it and the game ends with status 1 and the same line on standard error.
# With BOX_OPTIONAL, a game that ends without a box passes on its line alone: SDL3 opens no palette
# display, and its box may not show on one either.
expect_message_box() {
    local what=$1 pattern=$2 box_optional=${3:-}
    local box
    box=$(message_box "$box_optional")
    [ -n "$box" ] || [ -n "$box_optional" ] || fail "$what: no message box: $(cat "$work/game.log")"
    [ -z "$box" ] || xdotool key --window "$box" Return 2>/dev/null
    timeout 5 tail --pid="$game_pid" -f /dev/null || fail "$what: the game still runs after the message box"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    expect_one_line_and_status_1 "$what" "$status" "$pattern"
}

# No display at all: nowhere to show a box.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" 2>"$work/game.log"
expect_one_line_and_status_1 "no display" $? "cannot open a display"

# A display that does not answer: the game's own line only.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242 "$game" 2>"$work/game.log"
expect_one_line_and_status_1 "a display that does not answer" $? "cannot open a display"

# No font for the scripted driver, which has no display.
echo running | env "$(no_fonts)" "$formctl" >/dev/null 2>"$work/game.log"
expect_one_line_and_status_1 "no font for formctl" $? "no installed font"

# Too few colours, and no font, on a display: the message box.
for depth_and_message in "16;too few colours (only 16-bit);" "8;too few colours;box optional"; do
    IFS=';' read -r depth message box_optional <<<"$depth_and_message"
    start_display 1280x800 "$depth"
    start_game "$game"
    expect_message_box "$depth-bit display" "$message" "$box_optional"
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    rm -f "$work/display"
done
start_display 1280x800
start_game env "$(no_fonts)" "$game"
expect_message_box "no font" "no installed font"

# SIGTERM while the message box waits for its OK.
start_game env "$(no_fonts)" "$game"
box=$(message_box)
[ -n "$box" ] || fail "no message box to end the game in: $(cat "$work/game.log")"
end_on_request TERM 143
timeout 5 bash -c 'while xwininfo -id "$1" >/dev/null 2>&1; do :; done' _ "$box" \
    || fail "the message box stayed on the screen after the game ended"
expect_one_line "no installed font"

# SIGTERM while fontconfig's start is held without end: its configuration is a FIFO that nothing
# writes into. After a few seconds the game says what it waits for.
mkfifo "$work/held.conf"
start_game env FONTCONFIG_FILE="$work/held.conf" "$game"
grep -q -m 1 "still waiting for the system's font lookup (fontconfig)" \
    < <(timeout 10 tail -n +1 -s 0.1 --pid="$game_pid" -f "$work/game.log") \
    || fail "no line tells that the game waits for fontconfig: $(cat "$work/game.log")"
end_on_request TERM 143
expect_one_line "^projectdelvano: still waiting for the system's font lookup (fontconfig) \.\.\.$"
echo "PASS"
