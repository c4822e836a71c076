# Helpers for tests of the game in a real window: a display of the test's own under Xvfb, an
# optional window manager, the game, clicks through xdotool and looks at the screen through
# ImageMagick. Sourced by the tests; each test ends everything it started.

# The test's own tools read and print UTF-8; the game gets the locale each test gives it.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
game_pid=""
# Each is waited for: a server still shutting down when the next test's starts, on the same
# display number, would take the new server's socket with it as it goes.
cleanup() {
    local pid
    for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_display WIDTHxHEIGHT [DEPTH]: Xvfb picks a free display number and tells it through -displayfd.
start_display() {
    mkfifo "$work/display"
    # -noreset: the server stays as it is when its last client leaves (a reset refuses connections
    # for a moment, and each check below is a client that comes and goes).
    Xvfb -displayfd 3 -screen 0 "$1x${2:-24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local number
    read -r number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    # Ready once a client gets an answer; asked again at once, for ten seconds at most.
    timeout 10 bash -c 'until xdpyinfo >/dev/null 2>&1; do :; done' \
        || fail "the display $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

# start_window_manager: openbox, ready once it has published the work area, at the end of its
# start-up. It names itself the screen's manager earlier, before it is ready to manage windows: a
# window mapped then may never be, and SDL waits for its window's map without end.
start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    # Asked again at once until it answers; each look is a round trip to the display.
    timeout 10 bash -c 'until xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= [0-9]"; do :; done' \
        || fail "openbox did not start: $(cat "$work/wm.log")"
}

# start_game GAME [ARGS...]: the game, its standard error in $work/game.log.
start_game() {
    SDL_AUDIODRIVER=dummy "$@" 2>"$work/game.log" &
    game_pid=$!
}

# find_window: the game's visible window, in $window; its geometry in WIDTH, HEIGHT, X, Y.
find_window() {
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) \
        || fail "the game window did not appear: $(cat "$work/game.log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# colour_at X Y [WINDOW]: the colour of a pixel of a window (the game's by default) as RRGGBB.
colour_at() {
    import -window "${3:-$window}" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# Red, as the arrow's body is, at a point of the window?
is_red() {
    local colour
    colour=$(colour_at "$1" "$2")
    local r=$((16#${colour:0:2})) g=$((16#${colour:2:2})) b=$((16#${colour:4:2}))
    [ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]
}

# expect_end STATUS [SECONDS]: the game ends within two seconds (or SECONDS) with that exit status.
expect_end() {
    timeout "${2:-2}" tail --pid="$game_pid" -f /dev/null || fail "the game still runs ${2:-2} seconds later"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = "$1" ] || fail "the game ended with status $status, not $1: $(cat "$work/game.log")"
}

# end_on_request SIGNAL STATUS: sends the game SIGNAL, which must end it within a second with that
# exit status; tells how long it took. The game's end is looked for every 10 ms.
end_on_request() {
    local start took status=0
    start=$(date +%s%N)
    kill -s "$1" "$game_pid"
    timeout 1 tail -s 0.01 --pid="$game_pid" -f /dev/null || fail "the game still runs a second after SIG$1"
    took=$((($(date +%s%N) - start) / 1000000))
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = "$2" ] || fail "SIG$1 ended the game with status $status, not $2: $(cat "$work/game.log")"
    echo "SIG$1 ended the game in $took ms with status $status"
}

# expect_one_line PATTERN: the game printed exactly one line on standard error, matching.
expect_one_line() {
    [ "$(wc -l <"$work/game.log")" = 1 ] || fail "expected one line on standard error, got: $(cat "$work/game.log")"
    grep -q -- "$1" "$work/game.log" || fail "the message does not say '$1': $(cat "$work/game.log")"
}
