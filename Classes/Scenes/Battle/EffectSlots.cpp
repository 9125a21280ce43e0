/*
 * Hands out tags for a fixed pool of effects on one layer, builds the sprite under a tag and frees
 * the tag again; a caller takes, adds and then releases, even when adding failed.
 */
#include "Scenes/Battle/EffectSlots.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Modules/SndModule.h"
#include "Scenes/Battle/Units/BattlePaths.h"
#include "others/Hierarchies/HierarchiesSprite.h"

int EffectSlots::take()
{
    // The lowest free slot wins: with slots 0 and 1 playing, slot 2 is returned as tag 20002.
    for (int slot = 0; slot < kSlots; ++slot)
        if (_tags[slot] == kNone)
            return _tags[slot] = kFirstTag + slot;
    return kNone;
}

void EffectSlots::release(int tag)
{
    const int slot = tag - kFirstTag;
    // kNone works out as slot -20001 and is turned away here, as is a tag released twice.
    if (slot < 0 || slot >= kSlots || _tags[slot] != tag)
        return;
    if (engine::Node* effect = _layer.childByTag(tag)) {
        effect->stopAllActions();
        _layer.removeChild(effect, true);
    }
    _tags[slot] = kNone;
}

HierarchiesSprite* EffectSlots::add(int tag, const JsonBox::Value& row, const std::string& sheet,
                                    const std::string& animation)
{
    // The picture lies beside its sheet, which may be an updated one in the data folder.
    HierarchiesSprite* sprite = HierarchiesSprite::create(sheet, animation, nullptr, battleImageFolder(sheet));
    if (!sprite)
        return nullptr;
    sprite->setScale(1 / engine::Director::shared().contentScale());
    _layer.addChild(sprite, tag, tag);
    if (const std::string& sound = row["se"].getString(); !sound.empty())
        SndModule::sharedSndModule()->playEffect(sound);
    return sprite;
}
