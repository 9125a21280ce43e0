#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Scenes/Level/Layers/Menus/Rewards/RewardRoll.h"
#include "Json/Value.h"

namespace engine {
class Label;
class Timelines;
} // namespace engine
class YKHList;

/// The draw after a won stage: a strip of the stage's drops rolls and stops on the one that the server
/// awarded, and a panel then shows that item. Sends nothing.
class MRewards : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_rewards.ccbi", kPlaceOnMenu};
    static MRewards* create() { return engine::make<MRewards>(); }

    /// Reads the draw for the battle record's reward and adds it to the HUD; null when the record has
    /// nothing to draw (no award or no drops).
    static MRewards* openOnHud(engine::Node* hud);

    enum class State { Ready, Starting, Rolling, Stopped, ResultShown, Closable };

    void initWithData(const JsonBox::Value& rewards);
    void setAnimationManager(engine::Timelines* timelines);
    void setItemByTag(int tag, int index);
    /// Copies from one number to another of the row of drops, each cell tagged by its place in the strip.
    void addCopies(int from, int to, int drops);
    void startRolling();
    void updateRolling();
    void endRolling();
    void updateRewards();

    State state() const { return _state; }
    const RewardRoll& roll() const { return _roll; }

    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonRoll();
    void onButtonClose();
    void onButtonCloseDetail();
    void skipRolling();
    void showAward(const JsonBox::Value& row);
    /// Stops both updates and shrinks the draw away, opening the level result when a level was opened.
    void closeWithResult();
    void stopUpdates();

    engine::RefPtr<YKHList> _rewardsList;
    engine::RefPtr<engine::Label> _labelTitle, _labelBtnRoll, _labelAlertTitle, _labelItemName, _labelItemNum,
        _labelItemProp;
    engine::RefPtr<engine::Node> _nodeLottery, _nodeAlert, _itemNode, _messageNode;
    engine::RefPtr<engine::Timelines> mAnimationManager;

    JsonBox::Value _award;
    JsonBox::Value _drops;
    int _awardIndex = 0;
    RewardRoll _roll;
    State _state = State::Ready;
};
