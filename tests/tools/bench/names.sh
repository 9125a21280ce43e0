#!/usr/bin/env bash
# The bench, in its quick mode, prints every figure once as "name value limit". The values are not judged.
set -u
bench=$1
# Each menu is opened and timed, so the quick mode grows with the game; the sanitizers slow it further.
output=$(timeout 900 "$bench" --quick 2>/dev/null)
status=$?
if [[ $status -ne 0 ]]; then
    echo "tavrosk-bench --quick ended with status $status after printing: $output"
    exit 1
fi
result=0
for name in city_frame_ratio battle_frame_ratio city_draw_calls battle_draw_calls idle_frame_work start_ratio \
            menu_open_frames menu_frame_ratio menu_draw_calls json_parse_ratio merge_growth_ratio memory_over_bare_mb objects_leaked; do
    count=$(grep -cE "^$name -?[0-9]+(\.[0-9]+)? [0-9]+(\.[0-9]+)?$" <<<"$output")
    if [[ $count -ne 1 ]]; then
        echo "\"$name value limit\" comes $count times in: $output"
        result=1
    fi
done
# A list that cannot be measured alone says so, and one whose menu is not declared names the menu it waits for.
for name in roster_list_ratio bag_list_ratio long_list_ratio; do
    count=$(grep -cE "^$name (-?[0-9]+(\.[0-9]+)?|no-[A-Za-z]+-yet|unmeasured) [0-9]+(\.[0-9]+)?$" <<<"$output")
    if [[ $count -ne 1 ]]; then
        echo "\"$name value limit\" comes $count times in: $output"
        result=1
    fi
done
lines=$(wc -l <<<"$output")
if [[ $lines -ne 16 ]]; then
    echo "sixteen lines were wanted, not $lines: $output"
    result=1
fi
exit $result
