#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct Reply;

/// The card of a stage touched on the campaign map: who waits there and what it may give. It checks the
/// formation and the bag, asks the server to fight, and leads to the dialogue or the battle.
class CMStart : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_level_start.ccbi", kPlaceMenu};
    static CMStart* create() { return engine::make<CMStart>(); }

    /// The panel inside the file, and its parts.
    static constexpr int kTagPanel = 5;
    enum PanelPart {
        kPartLevel = 1,
        kPartFirstName = 2,
        kPartSecondName = 3,
        kPartPortrait = 4,
        kPartName = 6,
        kPartFirstIcon = 7,
        kPartSecondIcon = 8,
        kPartOnlyIcon = 9,
        kPartOnlyName = 10,
        kPartDoubleBonus = 100,
    };
    /// The event that doubles the drops.
    static constexpr const char* kDoubleBonusEvent = "2";

    /// Opens the card of the stage at `index` of the level's stage list on the map; null for an index
    /// that names no stage or a file that cannot be read.
    static CMStart* openOnMap(engine::Node* map, int level, const JsonBox::Value& stages, int index);

    void setData(const std::string& levelId, const std::string& stageId);
    void setDialogueID(const std::string& id) { _dialogueId = id; }
    void checkDoubleBonus(float);

    void onButtonCloseForm();
    void onButtonStart();
    void onButtonStartForce();
    void onStartWithGold();
    void onBuyEnergy();
    void onButtonSweep();
    void onButtonItemDescription(engine::Node* sender);
    void onInstanceAttack(const Reply& reply);
    void onSaveProgress(const Reply& reply);

    const std::string& levelId() const { return _levelId; }
    const std::string& stageId() const { return _stageId; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void show(const JsonBox::Value& stage);
    void showRewards(const std::string& reward);
    void placeReward(const std::string& itemId, int holderTag, int nameTag);
    /// Sends "instance.attack"; `extra` follows the level and stage ids.
    void attack(std::vector<JsonBox::Value> extra, bool withTutorial);
    void refused(const Reply& reply);
    void startBattle(const Reply& reply);

    engine::RefPtr<engine::Node> m_pParentNode;
    engine::WeakPtr<engine::Node> _board;
    std::string _stageId = "10001";
    std::string _levelId = "1";
    std::string _dialogueId;
    std::string _stageName;
    std::size_t _levelsBefore = 0;
};
