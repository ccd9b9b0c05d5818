#!/usr/bin/env bash
# screenshot_test.sh PLAYTEST: a playtest draws a frame and writes it, into a folder that it makes.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$1" --size 160x90 - <<<$'wait 0.1\nscreenshot shots/frame.png'
test -s shots/frame.png
