#pragma once

#include "Scenes/City/Layers/Menus/Blacksmith/ItemForge.h"

/// The blacksmith's forge raises one item of equipment a level; once half an hour of cooldown has
/// gathered, the coin forge waits or is cleared for gold.
class MProduce : public ItemForge {
public:
    static constexpr MenuSpec kMenu{"menu_produce.ccbi", kPlaceMenu};
    static constexpr ForgeKind kKind{"1", 1, 4, "blacksmith", 1800, "blacksmith"};

    static MProduce* create() { return engine::make<MProduce>(); }
    MProduce() : ItemForge(kKind) {}

    void onEnter() override;

private:
    void showStats(const JsonBox::Value& record, const JsonBox::Value& equip) override;
    std::string caption(bool locked) const override;
};
