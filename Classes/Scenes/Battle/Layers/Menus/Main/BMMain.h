#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

#include <string>

class BattleCore;
class YKHList;
namespace engine {
class Label;
class MenuItem;
class Sprite;
class Timelines;
} // namespace engine

/// The battle's menu bar: the queue of coming steps, the speed button and the skip button, which ends
/// the replay for one skip item (free for a replay of a stored fight).
class BMMain : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"hud_b.ccbi", kPlaceOnMenu};
    /// Tags of the bar's groups, from its root.
    enum Group {
        kGroupTopLeft = 1,
        kGroupTopRight = 2,
        kGroupBottomRight = 3,
        kGroupTopCentre = 4,
        kGroupCentre = 5
    };
    static constexpr int kTagQueueRoom = 311;
    static constexpr int kTagCellPicture = 2;
    static constexpr int kTagLoading = 128;
    /// The skip item's template id.
    static constexpr const char* kSkipItem = "302001";

    static BMMain* create() { return engine::make<BMMain>(); }

    /// The first entry of the player's items that is a skip item, and its key; null when there is none.
    static const JsonBox::Value* findSkipItem(std::string* key);

    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onExit() override;

    virtual BattleCore* getBattleRef() const { return _core; }
    virtual void setBattleRef(BattleCore* core) { _core = core; }
    /// Keeps the file's timelines, and plays the friend's arrival with them.
    void setAnimationManager(engine::Timelines* timelines);

    void setUnitQueue(const JsonBox::Array& pictures);
    void selectNextUnit();
    void setQuickPlayback();
    void enableSkipButton(bool on);

    void onButtonSpeed();
    void onButtonSkip();
    void onButtonNextDialogue() {}

    bool isForwardMaskShown() const;

private:
    void placeGroups();
    void disableSkip();
    void onTimelineEnded(const std::string& name);
    void onItemUseCompleted(const Reply& reply);
    void announceFriend();

    engine::RefPtr<YKHList> _samuriQueue;
    engine::RefPtr<engine::Sprite> _buttonForwardMask;
    engine::RefPtr<engine::Label> m_pLabelItemCount;
    engine::RefPtr<engine::MenuItem> m_pMenuItemSkip;
    engine::RefPtr<engine::Label> m_pLabelSkip;
    engine::RefPtr<engine::MenuItem> m_pMenuItemNextDialogue;
    engine::RefPtr<engine::Timelines> mAnimationManager;
    engine::WeakPtr<engine::Node> _loading;

    BattleCore* _core = nullptr;
    float _lastCellWidth = 0;
    std::string _dialogueId;
    int _dialogueCounter = 0;
};
