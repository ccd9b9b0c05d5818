#!/usr/bin/env bash
# command_line_test.sh FORECOURT PLAYTEST: what the two programs say, and their exit statuses.
set -uo pipefail
forecourt=$1 playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# expect STATUS PATTERN COMMAND...: the pattern must match all that the command writes.
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $output =~ ^$2$ ]] && return
    printf '%s\nexited with %s and wrote:\n%s\n' "${*:3}" "$status" "$output"
    exit 1
}
line=$'[^\n]*'

expect 0 'Forecourt [0-9.]+' "$forecourt" --version
expect 0 '.*--fullscreen.*' "$forecourt" --help
for bad in --fast '--scene moon' '--size 0x5' '--size big'; do
    # shellcheck disable=SC2086
    expect 2 '.*Usage: forecourt.*' "$forecourt" $bad
done
expect 1 "forecourt: there is no display$line" "$forecourt" --save-dir save
expect 1 "forecourt: ${line}OpenGL ES 3$line" env SDL_VIDEODRIVER=dummy "$forecourt" --save-dir save

expect 2 '.*Usage: playtest.*' "$playtest" --fps 0 -
expect 2 'playtest: missing.play cannot be read' "$playtest" missing.play
expect 1 '.*line 2: expect Money.Amount < 7.*found 7' "$playtest" - <<<$'set Money.Amount 7\nexpect Money.Amount < 7'
expect 0 '.*' "$playtest" --size 160x90 --audio-out mix.wav - <<<'wait 0.1'
expect 0 '' test -s mix.wav
