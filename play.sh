#!/usr/bin/env bash
# Builds the game and starts it. --build-only stops after the build; other flags go to the game.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release
for flag in "$@"; do
    [[ $flag != --build-only ]] || exit 0
done
exec "$root/build/release/tavrosk" "$@"
