#!/usr/bin/env bash
# window_test.sh FORECOURT PLAYTEST: plays the real game on a virtual display. Nothing here depends on how fast it runs.
set -euo pipefail
forecourt=$1 playtest=$2
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p | tail -n +2) 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null
# SDL's attempt to reach the desktop's message bus leaves one block behind inside the bus library.
echo leak:libdbus-1.so >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 150))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Gave up waiting until $1."
        [[ -z ${game:-} ]] || kill -0 "$game" || fail "The game ended before $1."
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Forecourt$'); }
picture() { xwd -silent -id "$window" | tail -c $((480 * 270 * 4)); }
shows_a_scene() { (($(picture | od -An -v -tx4 -w4 | sort -u | wc -l) > 50)); }
differs_widely() { (($(picture | cmp -l - "$work/before" | wc -l) > 480 * 270 / 2)); }
standing_place() {
    "$playtest" "$@" - <<<"print player.position.x player.position.z" | xargs printf '%.1f '
}

start() {
    "$forecourt" --save-dir "$work/save" --size 480x270 "$@" >>"$work/log" 2>&1 &
    game=$!
    eventually "the window opened" find_window
    eventually "the scene was drawn" shows_a_scene
}

quit_with() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 ended the game with status $?."
    game=
}

Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/log" &
eventually "the display started" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

start
xdotool windowfocus "$window"
# Three walks, because the first change may only be the boot screen giving way to the city.
for key in w s a; do
    picture >"$work/before"
    xdotool keydown $key
    eventually "walking changed the picture" differs_widely
    sleep 0.5
    xdotool keyup $key
done

"$forecourt" --save-dir "$work/save" 2>>"$work/log" && fail "A second game ran on the same save."
xdotool windowsize "$window" 640 480
eventually "the resized window was drawn" shows_a_scene
quit_with TERM
[[ $(standing_place --save-dir "$work/save") != "$(standing_place)" ]] || fail "The walk was not saved."

set -m # Otherwise a background job ignores SIGINT.
start --scene proving-ground
quit_with INT
