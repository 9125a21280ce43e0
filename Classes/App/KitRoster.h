#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Label;
class MenuItem;
class Menu;
} // namespace engine
class YKListNode;
class YKVList;

/// The sampler's page of retainers: a list whose rows have buttons, and slots to drag crests between.
class KitRoster : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"kit_roster.ccbi", kPlaceOnMenu};
    /// Reads the page; null when it cannot be read.
    static KitRoster* read();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void buildRow(YKListNode* row);
    void onButtonSummon(engine::MenuItem* sender);
    void showFormation();

    engine::RefPtr<YKVList> m_pListRoster;
    engine::RefPtr<engine::Menu> m_pMenuFormation;
    engine::RefPtr<engine::Label> m_pLabelNews;
};
