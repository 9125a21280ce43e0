#!/bin/sh
# Plays journeys one after the other in one data folder. A journey given as kill:FILE must end by killing
# the game with SIGKILL; the others must pass. Notes that a journey keeps for a later one go to the file
# that JOURNEY_NOTES names.
drive=$1
shift
folder=$(mktemp -d)
JOURNEY_NOTES=$folder.notes
export JOURNEY_NOTES
trap 'rm -rf "$folder" "$JOURNEY_NOTES"' EXIT
for journey in "$@"; do
    case $journey in
    kill:*)
        "$drive" --data-dir "$folder" "${journey#kill:}"
        result=$?
        if [ "$result" -ne 137 ]; then
            echo "${journey#kill:} ended with $result instead of dying by SIGKILL" >&2
            exit 1
        fi
        ;;
    *)
        "$drive" --data-dir "$folder" "$journey" || exit 1
        ;;
    esac
done
