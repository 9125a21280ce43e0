/*
 * Swaps a list's background sprite and restarts tagged actions, so that neither leaves its
 * predecessor behind.
 */
#include "UIExt/ListParts.h"

#include "Engine/Actions/Action.h"
#include "Engine/Nodes/Sprite.h"

using namespace engine;

bool replaceBackground(Node& list, RefPtr<Sprite>& slot, Sprite* background)
{
    if (background == slot)
        return false;
    if (slot)
        list.removeChild(slot);
    slot = background;
    if (!background)
        return true;
    background->setRotation(0);
    background->setScale(1);
    background->setAnchor({0, 0});
    // Repeating lets a texture rectangle larger than the picture tile it, as
    // YKHList::layOutBackground needs.
    if (Texture* texture = background->texture())
        texture->setRepeating(true);
    list.addChild(background, kBackgroundZOrder);
    return true;
}

void runExclusively(Node& node, Action* action, int tag)
{
    node.stopActionByTag(tag);
    action->setTag(tag);
    node.runAction(action);
}
