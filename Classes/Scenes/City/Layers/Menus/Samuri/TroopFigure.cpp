/*
 * Builds the animated figure of a troop from the two file paths in its table row, or returns null
 * when a path or the figure cannot be had.
 */
#include "Scenes/City/Layers/Menus/Samuri/TroopFigure.h"

#include "Engine/Actions/Composites.h"
#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using namespace engine;

HierarchiesSprite* troopFigure(const JsonBox::Value& troop, float scale)
{
    const std::string sheet = getUpdatedOrPackagedPath(troop["Sprites"].getString());
    const std::string animation = getUpdatedOrPackagedPath(troop["Hanims"].getString());
    if (sheet.empty() || animation.empty())
        return nullptr;
    // The last argument is the sheet's folder with its slash: "a/b/c.x" gives "a/b/". Without a
    // slash, rfind's npos plus one wraps to 0 and the folder is empty.
    auto* figure = HierarchiesSprite::create(sheet, animation, nullptr, sheet.substr(0, sheet.rfind('/') + 1));
    if (!figure)
        return nullptr;
    if (auto* idle = HierarchiesAnimate::create("idle", figure->getAnimation()))
        figure->runAction(RepeatForever::create(idle));
    // Troops are drawn facing left, towards the enemy of a battle.
    figure->setScaleX(-scale);
    figure->setScaleY(scale);
    return figure;
}
