#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Level/Layers/Menus/Sweep/SweepShared.h"
#include "Json/Value.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class NUIEffectsView;
struct Reply;
class YKHList;
class YKUILayer;
class YKVList;

/// The user object that tells a level sweep which level it sweeps.
struct LevelId : engine::Ref {
    explicit LevelId(std::string id) : text(std::move(id)) {}

    const std::string text;
};

/// Sweeps every stage of a level at once, from the town: each stage's outcome is listed a second apart
/// with a sword's slash, the items won gather in a strip, and the player collects them at the end.
///
/// What the sweep changed is held back until the player collects, closes or sweeps again.
class CMLevelSweep : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_level_sweep.ccbi", kPlaceMenu};
    static constexpr const char* kItemFile = "menu_level_sweep_item.ccbi";
    static constexpr const char* kEffect = "fx_level_sweep";
    /// The effects view lies beneath everything else of the menu.
    static constexpr int kZEffects = 0;
    static constexpr int kTagEffects = 0;
    /// The picture of the progress bar, in `m_pLayerLevelNum`.
    static constexpr int kTagBarPicture = 0;
    // The parts of a strip cell, by tag.
    static constexpr int kTagCellMenuHolder = 1;
    static constexpr int kTagCellIcon = 2;
    static constexpr int kTagCellNumber = 3;
    static constexpr int kTagCellButton = 5;

    static CMLevelSweep* create() { return engine::make<CMLevelSweep>(); }

    virtual const JsonBox::Value& getrewardData() const { return _rewardData; }
    virtual void setrewardData(JsonBox::Value patch) { _rewardData = std::move(patch); }
    virtual const JsonBox::Value& getsweepData() const { return _sweepData; }
    virtual void setsweepData(JsonBox::Value rows) { _sweepData = std::move(rows); }

    /// The level of the user object; empty without one.
    std::string levelId() const;

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonSweepAgain();
    void onButtonGetReward();
    void onButtonCloseForm();
    void onButtonItemDescription(engine::Node* sender);
    void send();
    void onSwept(const Reply& reply);
    void listNextRow();
    void addToStrip(const JsonBox::Value& row);
    void collect();
    void showProgress(int rows);
    void showSweepCount();
    void setButtonsEnabled(bool enabled);
    void playEffect(const char* animation, bool loop);
    int stageCount() const;

    JsonBox::Value _rewardData;
    JsonBox::Value _sweepData;
    JsonBox::Value _level;
    int _shownRows = 0;
    bool _entered = false;
    engine::RefPtr<NUIEffectsView> _effects;
    std::unique_ptr<sweep::Gate> _gate;

    engine::RefPtr<YKHList> m_pItemList;
    engine::RefPtr<YKVList> m_pResultInfoList;
    engine::RefPtr<engine::Label> m_pLevelNameLabel;
    engine::RefPtr<engine::Label> m_pLabelLevelNum;
    engine::RefPtr<engine::Label> m_pLabelOverplus;
    engine::RefPtr<engine::MenuItem> m_pButtonSweepAgain;
    engine::RefPtr<engine::MenuItem> m_pButtonGetReward;
    engine::RefPtr<engine::MenuItem> m_pButtonClose;
    engine::RefPtr<YKUILayer> m_pLayerLevelNum;
    engine::RefPtr<engine::Node> m_pNodeCharge;
};
