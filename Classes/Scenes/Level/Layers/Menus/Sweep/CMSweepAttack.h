#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Level/Layers/Menus/Sweep/SweepShared.h"
#include "Json/Value.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class NUIAlert;
struct Reply;
class YKVList;

/// Clears a stage that the player has already won five or ten times at once, without the battles, and
/// lists what each round brought home. Leaving it rebuilds the campaign map of the level.
class CMSweepAttack : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_level_sweep_attack.ccbi", kPlaceMenu};
    /// The question whether to sweep five or ten times.
    static constexpr int kTagSweepSize = 3;
    /// The notice that something was won, over the menu.
    static constexpr int kZRewardNotice = 1;
    static constexpr int kTagRewardNotice = 1;

    /// Reads the menu for the stage and puts it on `parent`, at the place of the campaign's menus.
    /// Null when its file cannot be read.
    static CMSweepAttack* openOn(engine::Node* parent, const std::string& levelId, const std::string& teamId);

    static CMSweepAttack* create() { return engine::make<CMSweepAttack>(); }

    virtual std::string getLevelId() const { return _levelId; }
    virtual void setLevelId(std::string id) { _levelId = std::move(id); }
    virtual std::string getTeamId() const { return _teamId; }
    virtual void setTeamId(std::string id) { _teamId = std::move(id); }
    virtual const JsonBox::Value& getsweepData() const { return _sweepData; }
    virtual void setsweepData(JsonBox::Value rows) { _sweepData = std::move(rows); }

    void onExit() override;

private:
    /// One of the two sweeps on offer.
    struct Size {
        const char* code;
        int energy;
        int gold;
        const char* questionId;
    };
    static const std::array<Size, 2> kSizes;

    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonSweepByfive();
    void onButtonSweepByTen();
    void onButtonGetReward();
    void onButtonCloseForm();
    void askSize(const Size& size);
    void onConfirmSize(const Size& size);
    void send(const Size& size);
    void onSwept(const Reply& reply);
    void listNextRow();
    void setButtonsEnabled(bool enabled);

    std::string _levelId;
    std::string _teamId;
    JsonBox::Value _sweepData;
    int _shownRows = 0;
    bool _wonSomething = false;
    std::array<std::unique_ptr<sweep::Gate>, 2> _gates;

    engine::RefPtr<YKVList> m_pNodeInfoList;
    engine::RefPtr<engine::MenuItem> m_pButtonSweepByfive;
    engine::RefPtr<engine::MenuItem> m_pButtonSweepByTen;
    engine::RefPtr<engine::MenuItem> m_pButtonGetReward;
    engine::RefPtr<engine::MenuItem> m_pButtonClose;
    engine::RefPtr<engine::Label> m_pLabelText;
};
