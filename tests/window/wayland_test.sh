#!/usr/bin/env bash
# The game as a native Wayland client, in a real window of a headless sway (wlroots' headless
# backend, drawn by pixman), looked at through grim and driven by real input: clicks through the
# virtual pointer of a VNC server (wayvnc, reached by RFB_CLICK over a UNIX socket) and keys
# through wtype. sway will not run as root: run as root, the test runs sway, the game and every
# Wayland client as the user nobody, on a copy of the game in the test's own folder (nobody may not
# reach the build folder of a checkout in a private folder).
#   wayland_test.sh GAME FORMCTL RFB_CLICK CASE [ARTEFACT_DIR]
# window:       the window appears with the app id projectdelvano, the game's caption as its title
#               and the form's size, 1020x679; its first screen is one of the screens formctl draws
#               (one a balloon step) up to the time of the screenshot, pixel for pixel, once the
#               window is no longer wholly black; the grass, the arrow level with button 10 and the
#               aiming buttons are where they belong.
# click:        a click on the aiming button "3" gives it the focus and sends the arrow flying: it
#               leaves the row of button 10 and comes to rest level with button 3; a click on
#               "خروج" ends the game with status 0.
# keys:         Down moves the focus, and the arrow, from button 10 to button 9.
# fullscreen:   --fullscreen from the start: the window covers the output, and the form, scaled to
#               the output's height, is drawn whole between two black bars (no unpainted parts).
# output_scale: on an output of scale 2 the window is 1020x679 in the output's logical pixels and
#               its picture is drawn at the output's density: the 2040x1358 capture has detail
#               finer than 2x2 blocks.
# The screenshots stay in ARTEFACT_DIR (wayland-first-screen.png, wayland-output.png,
# wayland-arrow-at-3.png, wayland-arrow-at-9.png, wayland-fullscreen.png, wayland-scale-2.png; a
# first screen that matches no formctl screen as wayland-window-unmatched.png beside its difference).
# Ends with status 77 (skipped) only where sway cannot run on this machine.
set -uo pipefail
game=$1
formctl=$2
rfb_click=$3
case_name=$4
artefacts=${5:-}

export LC_ALL=C.UTF-8
caption="عدّ الزهور — من إعداد فريق دلفانو"
skipped=77

work=$(mktemp -d)
sway_pid=""
vnc_pid=""
hold_pid=""
game_pid=""
cleanup() {
    local pid
    for pid in "$game_pid" "$hold_pid" "$vnc_pid" "$sway_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

missing=()
for tool in sway swaymsg grim wayvnc wtype jq convert setpriv; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "missing programs: ${missing[*]} (packages/test.txt lists their packages)"

# The user that runs the compositor and its clients, and their runtime folder (0700, theirs).
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
runtime=$work/runtime
mkdir -p "$runtime" "$work/bin"
cp "$game" "$work/bin/projectdelvano" || fail "cannot copy the game to the test's folder"
chmod 755 "$work" "$work/bin" "$work/bin/projectdelvano"
chmod 700 "$runtime"
[ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$runtime"

# start_sway [RESOLUTION [SCALE]]: sway with one headless output (1280x800 at scale 1), no bar, no
# borders (a window's content is all of its container) and no X server.
start_sway() {
    printf '%s\n' "xwayland disable" "default_border none" "default_floating_border none" \
        "output HEADLESS-1 resolution ${1:-1280x800} position 0 0 scale ${2:-1}" \
        >"$work/sway.config"
    chmod 644 "$work/sway.config"
    "${as_user[@]}" env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    # Ready once its IPC socket answers; looked at again at once, for ten seconds at most.
    local deadline=$((SECONDS + 10))
    sway_socket=""
    while [ -z "$sway_socket" ] && [ "$SECONDS" -lt "$deadline" ]; do
        if ! kill -0 "$sway_pid" 2>/dev/null; then
            local status=0
            wait "$sway_pid" || status=$?
            sway_pid=""
            echo "SKIP: sway cannot run on this machine (it ended with status $status):" \
                "$(grep -v '^ ' "$work/sway.log" | tail -n 1)"
            exit "$skipped"
        fi
        sway_socket=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)
        [ -n "$sway_socket" ] && compgen -G "$runtime/wayland-[0-9]" >/dev/null \
            && swaymsg -s "$sway_socket" -t get_version >/dev/null 2>&1 || { sway_socket="" && sleep 0.01; }
    done
    [ -n "$sway_socket" ] || fail "sway did not answer within ten seconds: $(tail -n 3 "$work/sway.log")"
    # A client of the compositor: run as its user, with the session's environment only; the command
    # itself, not a shell around it, so that $! of a client started in the background is the client's.
    local display
    display=$(basename "$(compgen -G "$runtime/wayland-[0-9]" | head -n 1)")
    as_client=("${as_user[@]}" env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$runtime" XDG_RUNTIME_DIR="$runtime"
        WAYLAND_DISPLAY="$display")
}

sway_msg() { swaymsg -s "$sway_socket" "$@"; }

# start_vnc: wayvnc on a UNIX socket, with no authentication: its virtual pointer is the seat's
# only pointer. wayvnc 0.9 and later make it only while a client is connected: one stays connected
# (rfb_click's hold) from before the game starts to the end. Ready once the seat has the pointer.
start_vnc() {
    "${as_client[@]}" wayvnc --unix-socket "$runtime/vnc" >"$work/vnc.log" 2>&1 &
    vnc_pid=$!
    local deadline=$((SECONDS + 10))
    until [ -S "$runtime/vnc" ]; do
        kill -0 "$vnc_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] \
            || fail "wayvnc did not start within ten seconds: $(cat "$work/vnc.log")"
        sleep 0.01
    done
    "$rfb_click" "$runtime/vnc" hold >"$work/hold.log" 2>&1 &
    hold_pid=$!
    until sway_msg -t get_seats -r | jq -e '.[0].capabilities % 2 == 1' >/dev/null; do
        kill -0 "$hold_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] \
            || fail "the seat has no pointer from wayvnc within ten seconds: $(cat "$work/hold.log" "$work/vnc.log")"
        sleep 0.01
    done
}

# start_game [ARGS...]: the copy of the game as a Wayland client, its standard error in $work/game.log.
start_game() {
    "${as_client[@]}" SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$work/bin/projectdelvano" "$@" 2>"$work/game.log" &
    game_pid=$!
}

# find_window WIDTH HEIGHT: the game's window in sway's tree, once its content is WIDTH by HEIGHT
# logical pixels (within ten seconds): its app id and title in APP_ID and TITLE, the place of its
# content on the output in X and Y.
find_window() {
    local deadline=$((SECONDS + 10)) node="" size=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed: $(cat "$work/game.log")"
        node=$(sway_msg -t get_tree -r | jq -c --argjson pid "$game_pid" 'first(.. | objects | select(.pid? == $pid))')
        size=$(jq -r '"\(.window_rect.width)x\(.window_rect.height)"' <<<"$node")
        [ "$size" = "$1x$2" ] && break
        sleep 0.01
    done
    [ -n "$node" ] || fail "the game's window did not show within ten seconds: $(cat "$work/game.log")"
    local kind
    kind=$(jq -r 'if .fullscreen_mode != 0 then "full screen" elif .type == "con" then "a tiled window"
        else "a floating window" end' <<<"$node")
    [ "$size" = "$1x$2" ] || fail "the game's window is $size, not $1x$2: sway made it $kind"
    APP_ID=$(jq -r '.app_id' <<<"$node")
    TITLE=$(jq -r '.name' <<<"$node")
    X=$(jq '.rect.x + .window_rect.x' <<<"$node")
    Y=$(jq '.rect.y + .window_rect.y' <<<"$node")
    WIDTH=$1
    HEIGHT=$2
}

# shoot FILE [GEOMETRY]: a grim screenshot of the window's content (or of GEOMETRY, "X,Y WxH" in
# the output's logical pixels), at the output's density, as a PPM picture (quick to write and read).
shoot() {
    "${as_client[@]}" grim -t ppm -g "${2:-$X,$Y ${WIDTH}x$HEIGHT}" - >"$1" 2>"$work/grim.log" \
        || fail "grim could not take a screenshot: $(cat "$work/grim.log")"
}

# colour_at FILE X Y: the colour of a pixel of a picture as RRGGBB.
colour_at() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# is_red FILE X Y: red, as the arrow's body is?
is_red() {
    local colour
    colour=$(colour_at "$1" "$2" "$3")
    local r=$((16#${colour:0:2})) g=$((16#${colour:2:2})) b=$((16#${colour:4:2}))
    [ "$r" -gt 150 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]
}

# Command1(i), the aiming button captioned i, stands at Left 966 and Top (7000 - 500 i) twips (1/15
# pixel each), 26 pixels square. button_y: a row of its face clear of its caption and its bevel.
# arrow_y: the arrow rests level with it with its body through the form's pixel 900 of this row.
button_y() { echo $(((7000 - 500 * $1) / 15 + 5)); }
arrow_y() { echo $(((7000 - 500 * $1) / 15 + 12)); }

# red_rows FILE: the aiming buttons level with whose row the picture is red at x 900 (as is_red
# says), from the top; one look at the picture's column.
red_rows() {
    local rows="" row
    for row in $(seq 0 10); do rows+="$(arrow_y "$row")=$row "; done
    # Lines "0,Y: (R,G,B) ...".
    convert "$1" -crop "1x$(($(arrow_y 0) + 1))+900+0" -depth 8 txt:- | awk -v rows="$rows" '
        BEGIN { n = split(rows, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], p, "="); row[p[1]] = p[2] } }
        { split($0, f, /[,:() ]+/) }
        (f[2] in row) && f[3] > 150 && f[4] < 90 && f[5] < 90 { red = red separator row[f[2]]; separator = " " }
        END { print red }'
}

# wait_for_arrow ROW: a screenshot with the arrow resting level with the aiming button ROW, and no
# other button's row red, within ten seconds; the last screenshot stays in $work/arrow.png.
wait_for_arrow() {
    local deadline=$((SECONDS + 10)) red=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        shoot "$work/arrow.ppm"
        red=$(red_rows "$work/arrow.ppm")
        [ "$red" = "$1" ] && return 0
    done
    fail "the arrow is not level with button $1 alone; red at x 900 in the rows of buttons: ${red:-none}"
}

# click X Y: a click at a point of the window, through the VNC server's pointer.
click() {
    "$rfb_click" "$runtime/vnc" $((X + $1)) $((Y + $2)) || fail "the click at $1,$2 did not reach the VNC server"
}

# expect_end STATUS: the game ends within two seconds with that exit status.
expect_end() {
    timeout 2 tail --pid="$game_pid" -f /dev/null || fail "the game still runs two seconds later"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = "$1" ] || fail "the game ended with status $status, not $1: $(cat "$work/game.log")"
}

# keep FILE NAME: a screenshot kept as ARTEFACT_DIR/wayland-NAME.png.
keep() {
    [ -z "$artefacts" ] || { mkdir -p "$artefacts" && convert "$1" "$artefacts/wayland-$2.png"; } \
        || fail "cannot keep the screenshot in $artefacts"
}

# The screens formctl draws from the start to balloon step LAST, one a step (200 ms): "SIGNATURE
# STEP" lines in $work/frames.txt, the pictures in $work/frames/STEP.png. A signature is the SHA-256
# of the pixels alone. (The first screen changes only as the balloons rise; nothing else moves.)
draw_formctl_frames() {
    mkdir -p "$work/frames"
    for step in $(seq 0 "$1"); do
        echo "shot $work/frames/$step.png"
        echo "advance 200"
    done | (cd "$work" && "$formctl" >/dev/null 2>"$work/formctl.log") \
        || fail "formctl could not draw its screens: $(cat "$work/formctl.log")"
    convert "$work/frames"/*.png -alpha off -format '%# %t\n' info: >"$work/frames.txt" \
        || fail "cannot read formctl's screens"
}

# expect_formctl_screen FILE STARTED: a screenshot of the window equals one of formctl's screens of
# the time since STARTED (milliseconds since the epoch, taken before the game started): the game's
# clock cannot be ahead of the real one. A Wayland window's picture changes whole, at a commit: a
# screenshot never holds parts of two screens. SDL 2.30 and later may map the window with a black
# buffer of its own before the game's first picture arrives: a wholly black window is looked at
# again, for two seconds at most.
expect_formctl_screen() {
    local deadline=$((SECONDS + 2))
    shoot "$1"
    while [ "$(convert "$1" -format '%k %[max]' info:)" = "1 0" ] && [ "$SECONDS" -lt "$deadline" ]; do
        shoot "$1"
    done
    local elapsed=$(($(date +%s%3N) - $2))
    draw_formctl_frames $((elapsed / 200 + 1))
    local signature step
    signature=$(convert "$1" -format '%#' info:) || fail "cannot read $1"
    step=$(awk -v s="$signature" '$1 == s { print $2; exit }' "$work/frames.txt")
    [ -n "$step" ] && return 0
    local count
    count=$(compare -metric AE "$1" "$work/frames/0.png" "$work/difference.png" 2>&1)
    keep "$1" "$case_name-unmatched"
    keep "$work/difference.png" "$case_name-difference"
    fail "the window's picture, taken $elapsed ms after the start, equals none of formctl's screens of" \
        "that time; it differs from the first in $count pixels"
}

# expect_colour FILE X Y RRGGBB WHAT
expect_colour() {
    local colour
    colour=$(colour_at "$1" "$2" "$3")
    [ "$colour" = "$4" ] || fail "$5 at $2,$3 is $colour, not $4"
}

case "$case_name" in
window)
    start_sway
    started=$(date +%s%3N)
    start_game
    find_window 1020 679
    [ "$APP_ID" = projectdelvano ] || fail "the app id is '$APP_ID', not projectdelvano"
    [ "$TITLE" = "$caption" ] || fail "the title is '$TITLE', not '$caption'"
    expect_formctl_screen "$work/first.ppm" "$started"
    keep "$work/first.ppm" first-screen
    # A few known places: the arrow level with button 10, which has the focus and shows it in
    # green; the other aiming buttons dark green; the grass green.
    is_red "$work/first.ppm" 900 "$(arrow_y 10)" || fail "the arrow is not level with button 10"
    expect_colour "$work/first.ppm" 970 "$(button_y 10)" 00C000 "button 10, which has the focus,"
    for row in 0 3 9; do expect_colour "$work/first.ppm" 970 "$(button_y "$row")" 004000 "button $row"; done
    grass=$(colour_at "$work/first.ppm" 600 600)
    [ $((16#${grass:2:2})) -gt $((16#${grass:0:2})) ] && [ $((16#${grass:2:2})) -gt $((16#${grass:4:2})) ] \
        || fail "the grass at 600,600 is not green: $grass"
    # The whole output, for the record.
    shoot "$work/output.ppm" "0,0 1280x800"
    keep "$work/output.ppm" output
    ;;
click)
    start_sway
    start_vnc
    start_game
    find_window 1020 679
    wait_for_arrow 10
    click 980 380 # Command1(3), at 966,366 sized 26x26
    wait_for_arrow 3
    keep "$work/arrow.ppm" arrow-at-3
    click 128 652 # Command10, "خروج"
    expect_end 0
    ;;
keys)
    start_sway
    # The seat has a keyboard before the game's window shows (the VNC server's): a keyboard that
    # comes with wtype and goes with it may be gone before the game has taken up the seat's keyboard.
    start_vnc
    start_game
    find_window 1020 679
    wait_for_arrow 10
    "${as_client[@]}" wtype -k Down 2>"$work/wtype.log" || fail "wtype could not type: $(cat "$work/wtype.log")"
    wait_for_arrow 9
    keep "$work/arrow.ppm" arrow-at-9
    ;;
fullscreen)
    start_sway
    start_game --fullscreen
    find_window 1280 800
    # The form scaled by 800/679 is 1202 pixels wide: bars of 39 pixels on either side. The form's
    # first screen has almost no black (0.2 % of its pixels); a window drawn in part is black
    # wherever it was not drawn.
    deadline=$((SECONDS + 5))
    while :; do
        shoot "$work/fullscreen.ppm"
        black=$(convert "$work/fullscreen.ppm" -crop 1198x800+41+0 -fill white +opaque '#000000' \
            -format '%[fx:round(100 * (1 - mean))]' info:) || fail "cannot read the screenshot"
        [ "$black" -le 2 ] || [ "$SECONDS" -ge "$deadline" ] && break
    done
    keep "$work/fullscreen.ppm" fullscreen
    [ "$black" -le 2 ] || fail "full screen $black % of the form's place is black: the form is not drawn whole"
    for x in 10 1270; do expect_colour "$work/fullscreen.ppm" "$x" 400 000000 "the black bar"; done
    # The arrow, level with button 10, at its place in the scaled form.
    is_red "$work/fullscreen.ppm" $((39 + 900 * 1202 / 1020)) $((148 * 800 / 679)) \
        || fail "full screen the arrow is not at its place in the scaled form"
    ;;
output_scale)
    start_sway 2560x1600 2
    start_game
    find_window 1020 679
    # grim captures the window at the output's density. A picture drawn at the form's size and
    # doubled by the compositor is made of uniform 2x2 blocks; the game drawn at the output's
    # density (as --scale 2 draws it on X11: 53 % of its pixels differ from the first of their
    # block) is not.
    deadline=$((SECONDS + 5))
    while :; do
        shoot "$work/scale-2.ppm"
        [ "$(identify -format '%wx%h' "$work/scale-2.ppm")" = 2040x1358 ] \
            || fail "the capture at scale 2 is $(identify -format '%wx%h' "$work/scale-2.ppm"), not 2040x1358"
        detail=$(convert "$work/scale-2.ppm" \( +clone -sample 50% -sample 200% \) -compose difference -composite \
            -threshold 0 -format '%[fx:round(100 * mean)]' info:) || fail "cannot read the screenshot"
        [ "$detail" -ge 25 ] || [ "$SECONDS" -ge "$deadline" ] && break
    done
    keep "$work/scale-2.ppm" scale-2
    [ "$detail" -ge 25 ] || fail "at scale 2 only $detail % of the pixels differ from the first of their 2x2 block:" \
        "the window is drawn at half the output's density and doubled (blocky), not at its density"
    # The arrow rests with its body through the form's pixel 900,148: at 1800,296 here.
    is_red "$work/scale-2.ppm" 1800 296 || fail "at scale 2 the arrow is not at twice its place"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
