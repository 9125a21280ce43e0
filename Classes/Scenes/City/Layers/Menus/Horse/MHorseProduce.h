#pragma once

#include "Scenes/City/Layers/Menus/Blacksmith/ItemForge.h"

/// The samurai base's stable feeds one horse up a level; its cooldown locks the coin feed once an hour
/// has gathered.
class MHorseProduce : public ItemForge {
public:
    static constexpr MenuSpec kMenu{"menu_horse_produce.ccbi", kPlaceMenu};
    static constexpr ForgeKind kKind{"20", 5, 5, "samuri", 3600, "samuraibase"};

    static MHorseProduce* create() { return engine::make<MHorseProduce>(); }
    MHorseProduce() : ItemForge(kKind) {}

private:
    void bind(engine::Binder& file) override;
    void showStats(const JsonBox::Value& record, const JsonBox::Value& equip) override;
    std::string caption(bool locked) const override;
    void noteForge(const Reply& reply, const std::string& alert) override;

    engine::RefPtr<engine::Label> m_pLabelBaseSpdCurr, m_pLabelBaseSpdNext;
};
