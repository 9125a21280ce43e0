#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine
class YKHList;
struct Reply;

/// A small notice of the info scene: a title, a sentence about the lord, three reward cells between
/// two arrows, and OK. It shows what its file holds.
class CMInfoReward : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"info_reward.ccbi", kPlaceOnMenu};
    static constexpr const char* kCellFile = "info_reward_item.ccbi";
    static constexpr int kCells = 3;

    static CMInfoReward* create() { return engine::make<CMInfoReward>(); }

    void onButtonClose();
    /// Takes a reply of the rewards' shape; the notice keeps what it shows.
    void onReceivedRewards(const Reply&) {}

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::MenuItem> m_pButtonOK;
    engine::RefPtr<engine::Label> m_pLabelOK;
    engine::RefPtr<engine::Label> m_pLabelSentenceP1;
    engine::RefPtr<engine::Label> m_pLabelUserName;
    engine::RefPtr<engine::Label> m_pLabelSentenceP2;
    engine::RefPtr<YKHList> _pListItem;
    engine::RefPtr<engine::Sprite> m_pArrowL;
    engine::RefPtr<engine::Sprite> m_pArrowR;
};
