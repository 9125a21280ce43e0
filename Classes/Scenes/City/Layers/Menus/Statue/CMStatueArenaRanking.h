#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/RewardSlots.h"

class YKListNode;
class YKVList;

/// The country war's rewards: one row a placing, with up to three items whose boards tell what they are.
class CMStatueArenaRanking : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"arena_arena_reward.ccbi", kPlaceOnMenu};
    static constexpr const char* kTierFile = "arena_rr_item.ccbi";

    static CMStatueArenaRanking* create() { return engine::make<CMStatueArenaRanking>(); }

    /// Shows the tiers {"rank", "name", "bonus": [{"id", "number"}]}; rows are built as they scroll in.
    void requestRefreshLeagueRankingList(const JsonBox::Value& tiers);
    void onButtonCloseForm();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onListNodeCreate(YKListNode* node);

    JsonBox::Value _rewardTiers = JsonBox::Value(JsonBox::Array{});
    arena::DescriptionBoard _board;

    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Node> m_pBgItemList;
};
using CMStatueArenaRankingLoader = engine::LoaderFor<CMStatueArenaRanking>;
