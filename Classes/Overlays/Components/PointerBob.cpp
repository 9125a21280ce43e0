/*
 * Two opposite moves of equal length repeat forever, so each cycle ends where it began and nothing
 * drifts.
 */
#include "Overlays/Components/PointerBob.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"

void startBob(engine::Node& pointer, float height, float seconds)
{
    pointer.runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(seconds, {0, height}), engine::MoveBy::create(seconds, {0, -height})})));
}
