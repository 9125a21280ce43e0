#include "Scenes/Info/Layers/InfoLayer.h"

#include "Engine/Scene/Director.h"
#include "Overlays/Components/Menus.h"

bool InfoLayer::init()
{
    if (!Layer::init())
        return false;
    // The page's menus (the page itself, the invitation and gift forms, the rewards notice and the
    // achievements) are declared with the registry; this makes sure every loader is known.
    MenuRegistry::shared().registerLoaders();
    engine::Node* page = readMenuFileAsLaidOut(kHudFile, this);
    if (!page)
        return true;
    const engine::Size window = engine::Director::shared().windowSize();
    const struct {
        int tag;
        engine::Vec2 at;
    } pins[] = {
        {kTagBottom, {window.width / 2, 0}},
        {kTagTop, {window.width / 2, window.height}},
        {kTagBottomRight, {window.width, 0}},
        {kTagCentre, {window.width / 2, window.height / 2}},
    };
    for (const auto& pin : pins)
        if (engine::Node* part = page->childByTag(pin.tag))
            part->setPosition(pin.at);
    addChild(page, kZPage, kTagPage);
    return true;
}
