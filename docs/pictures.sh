#!/usr/bin/env bash
# Remakes the README's pictures: plays docs/pictures.lua off screen at 1136x640 with the release build,
# and writes each of its pictures beside this script as a small JPEG file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots=$root/build/shots
quality=${QUALITY:-80}

"$root/tools/build.sh" release
"$root/build/release/tavrosk-drive" --size 1136x640 "$root/docs/pictures.lua"
for name in town stage result; do
    convert "$shots/readme-$name.png" -strip -sampling-factor 4:2:0 -interlace JPEG -quality "$quality" \
        "$root/docs/$name.jpg"
    echo "docs/$name.jpg: $(stat -c %s "$root/docs/$name.jpg") bytes"
done
