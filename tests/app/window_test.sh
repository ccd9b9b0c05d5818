#!/usr/bin/env bash
# window_test.sh FORECOURT: plays the real game on a virtual display. Nothing here depends on how fast it runs.
set -euo pipefail
forecourt=$1
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p | tail -n +2) 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null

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

# Looking back swings the whole view round, which nothing in this scene does by itself.
start --scene proving-ground
xdotool windowfocus "$window"
picture >"$work/before"
xdotool keydown b
eventually "the key changed the picture" differs_widely
xdotool keyup b

"$forecourt" --save-dir "$work/save" 2>>"$work/log" && fail "A second game ran on the same save."
xdotool windowsize "$window" 640 480
eventually "the larger window was filled" shows_a_scene
quit_with TERM

set -m # Otherwise a background job ignores SIGINT.
start --scene proving-ground
quit_with INT
