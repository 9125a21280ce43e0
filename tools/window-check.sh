#!/usr/bin/env bash
# Starts the game in a real window on a virtual X server, clicks, and ends it with SIGTERM.
# Passes when it has drawn a picture, exits with 0 and has logged no warning.
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: $0 BINARY" >&2
    exit 2
fi
if [[ -z ${TAVROSK_IN_XVFB:-} ]]; then
    TAVROSK_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$@"
fi

folder=$(mktemp -d)
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --data-dir "$folder/data" >"$folder/log" 2>&1 &
game=$!

is_running() { kill -0 "$game" 2>/dev/null; }
has_ended() { ! is_running; }
find_window() { window=$(xdotool search --onlyvisible --name '^Tavrosk$'); }
has_picture() { (($(import -silent -window "$window" -format %k info:) > 16)); }

clean_up() {
    if is_running; then kill -KILL "$game"; fi
    rm -rf "$folder"
}
trap clean_up EXIT

fail() {
    cat "$folder/log" >&2
    echo "window check: $1" >&2
    exit 1
}

# Repeats a command until it succeeds, for half a minute or until the game has gone.
await() {
    local deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)) && is_running; do
        "$@" && return
        sleep 0.1
    done
    "$@"
}

await find_window || fail "no window appeared"
await has_picture || fail "the window stayed blank"
xdotool mousemove --window "$window" 568 320 click 1
sleep 1
is_running || fail "the game ended by itself"

kill -TERM "$game"
await has_ended || fail "the game ignored SIGTERM"
wait "$game" || fail "the game exited with status $?"
if grep -q '^warning:' "$folder/log"; then fail "the game logged a warning"; fi
echo "window check: passed"
