/*
 * Swings a guide's pointer with two relative moves that cancel out, so it returns to where it was
 * placed and does not drift over the repeats.
 */
#include "Scenes/City/Layers/Menus/Store/StoreGuide.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Node.h"

namespace store {

void bobPointer(engine::Node& pointer)
{
    pointer.runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, {10, 0}), engine::MoveBy::create(0.25f, {-10, 0})})));
}

void bobPointerOf(engine::Node& overlay)
{
    if (engine::Node* pointer = overlay.childByTag(0))
        bobPointer(*pointer);
}

} // namespace store
