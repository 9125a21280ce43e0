#!/usr/bin/env bash
# What the game answers when it is started wrongly: one sentence and a status of 1.
set -u
game=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
result=0

refuses() {
    local reason=$1 output
    shift
    output=$(timeout 20 "$@" 2>&1)
    local status=$?
    if [[ $status -ne 1 || $output != *"$reason"* || $output == *$'\n'* ]]; then
        echo "$*: wanted one line with \"$reason\"; got status $status and: $output"
        result=1
    fi
}

refuses "--fullscreen" "$game" --fullscreen
refuses "--size" "$game" --size 800
refuses "--size" "$game" --size 800x0
refuses "--size" "$game" --size 800x600x2
refuses "--router" "$game" --router ftp://router.example/
refuses "--profile" "$game" --profile god
refuses "excludes" "$game" --router http://127.0.0.1:9/ --profile veteran
refuses "no display" "$game"
refuses "display cannot be opened" env DISPLAY=:4711 "$game"

# These need no display.
for flag in --data-dir --router --profile; do
    "$game" --help | grep -q -e "$flag" || { echo "--help does not tell of $flag"; result=1; }
done
"$game" --version | grep -q '^Tavrosk [0-9]' || { echo "--version is wrong"; result=1; }
exit $result
