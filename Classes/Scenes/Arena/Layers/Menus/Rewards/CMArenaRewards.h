#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/ArenaRules.h"

namespace engine {
class Label;
class Sprite;
}

/// The popup after a won arena fight: the item won, then the score gained, one page after the other.
/// It shows once, since it forgets the fight's record as soon as it is filled.
class CMArenaRewards : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"arena_rewards.ccbi", Place{arena::kTagArenaRewards, arena::kTagArenaRewards}};
    static constexpr float kCloseDelay = 1;

    static CMArenaRewards* create() { return engine::make<CMArenaRewards>(); }

    /// Fills the popup from the fight's reward {"iid", "num"}; nothing for a record without one.
    void initWithData(const JsonBox::Value& reward);
    void onButtonCloseDetail();

    int pageCount() const { return _pageCount; }
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// The colour of an item's name by its rarity; none for a rarity without a colour of its own.
    static std::optional<engine::Color> rarityColor(int rarity);

private:
    void bind(engine::Binder& file) override;
    void showScorePage();

    int _pageIndex = 0;
    int _pageCount = 1;
    bool _closing = false;

    engine::RefPtr<engine::Node> m_pNodeAlert;
    engine::RefPtr<engine::Node> m_pItemNode;
    engine::RefPtr<engine::Sprite> m_pItemFrame;
    engine::RefPtr<engine::Label> m_pLabelAlertTitle;
    engine::RefPtr<engine::Label> m_pLabelItemName;
    engine::RefPtr<engine::Label> m_pLabelItemNum;
    engine::RefPtr<engine::Label> m_pLabelGetScore;
};
