#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct Reply;
class YKVList;

/// The rewards won but not yet taken: the player ticks entries and moves them into the bag.
class CMBagReward : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_bag_reward.ccbi", kPlaceMenu};

    static CMBagReward* create() { return engine::make<CMBagReward>(); }

    /// Set by the first-run tutorial before the menu enters the screen.
    bool _tutorialReward = false;

    void onEnter() override;
    void revalidate();
    void setCurrentDisplayingItem(const std::string& uuid);
    void onButtonItemSelected(engine::Node* sender);

    const std::vector<std::string>& selectedUuids() const { return _selectedUuids; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonTake();
    void onButtonCloseForm();
    void onDoNothing() {}
    void onTaken(const Reply& reply);

    std::vector<std::string> _selectedUuids;

    engine::RefPtr<engine::Label> m_pLabelBasePropName, m_pLabelAdvancedProp, m_pLabelDesc;
    engine::RefPtr<engine::Label> m_pLabelBasePropValue, m_pLabelPropItem;
    engine::RefPtr<engine::Sprite> m_pSpriteDisplayAll;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Node> m_pNodePropEquip, m_pNodeTutorial0, m_pNodeTutorial1, m_pNodeTutorial2;
};
