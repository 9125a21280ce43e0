#!/usr/bin/env bash
# A journey that goes wrong must fail, say where and why, and leave its evidence.
set -u
drive=$1
folder=$(mktemp -d)
evidence=$(dirname "$drive")/../shots/broken-failed.png
trap 'rm -rf "$folder" "$evidence"' EXIT
result=0

# Plays the Lua text; further arguments are flags.
play() {
    echo "$1" >"$folder/broken.lua"
    output=$("$drive" "$folder/broken.lua" "${@:2}" 2>&1)
}

complain() {
    printf '%s\n%s\n\n' "$1" "$output"
    result=1
}

fails() {
    local reason=$1
    shift
    play "$@"
    [[ $? -eq 1 && ${output##*$'\n'} == *"$reason"* ]] || complain "$1: should fail with: $reason"
}

rm -f "$evidence"
fails 'broken.lua:1: tap: nothing on the screen matches "nobody"' 'launch{} tap("nobody")'
[[ $output == *'  SplashScene at '* ]] || complain "the node tree is missing"
[[ -s $evidence ]] || complain "the screenshot is missing"

fails 'did not show within 0.5 s' 'launch{} wait_for("nobody", 0.5)'
fails 'argument 1 must be' 'launch{} tap({1})'
fails 'launch{} must come first' 'tap("nobody")'
fails 'broken.lua:1: untrue' 'assert(false, "untrue")'
fails 'no warning matched' 'expect_warning("never")'
fails 'unknown option colour' 'launch{colour="red"}'
fails 'unknown page town' 'launch{page="town"}'
fails 'there is no profile "god"' 'launch{profile="god"}'
fails 'there is no failure "slow"' 'server.fail("slow")'
fails 'seed must be a whole number, not "x"' 'monkey{seed="x"}'
fails 'there is no launch source "sky"' 'set_launch_source("sky")'
fails 'argument 2 must be JSON' 'server.reply("player.getinfo", "{")'
TAVROSK_CIPHER_KEY=0123456789abcdef TAVROSK_SIGNING_SALT=saltsalt9 \
    fails 'there is no practice server' 'server.fail("drop")' --router http://127.0.0.1:9/
fails 'needs the keys of that server' 'launch{}' --router http://127.0.0.1:9/

# A damaged settings file is a warning that a journey can provoke.
with_damaged_settings() {
    echo 'damaged' >"$folder/settings.txt"
    "$@" --data-dir "$folder"
}
with_damaged_settings fails 'unexpected warning' 'setting("any")'
with_damaged_settings fails 'unexpected warning' 'expect_warning("other") pcall(setting, "any")'
# The random player names its seed and what it did, so that it can be played again.
with_damaged_settings fails 'then monkey{seed="3", actions="1"}' 'monkey{seed="3", actions="5"}'
[[ $output == *'the random player of seed 3 failed at its action 1 of 5: unexpected warning'* ]] ||
    complain "the random player's failure does not say which it is"
with_damaged_settings play 'expect_warning("settings%.txt") setting("any")' ||
    complain "an announced warning should pass"
exit $result
