#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

#include <string>

class NUIEffectsView;
class YKDroppable;
class YKDroppableMenuItemImage;
class YKMenu;
class YKVList;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The forge raises one item of equipment a level, for coin or for gold. The blacksmith's cooldown
/// grows with each forge; once half an hour has gathered, the coin forge waits or is cleared for gold.
class MProduce : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_produce.ccbi", kPlaceMenu};

    static MProduce* create() { return engine::make<MProduce>(); }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// Places the owned item in the slot, as a drop does.
    void setCurrentProduceItem(const std::string& uid);
    void revalidate();
    void onCountdown(float dt);

    void onButtonProduce();
    void onButtonProduceGold();
    void onButtonAccelerate();
    void onButtonItemSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void buildList();
    void placeInSlot(const std::string& uid);
    bool filterAccept(YKDroppable* source, engine::Node* node, YKDroppable* target);
    std::string slotItem() const;
    void forge(const char* payment);
    void onBlacksmithForge(const Reply& reply);
    void onAccelerate(const Reply& reply);
    AskOptions waitingOptions() const;

    engine::RefPtr<engine::Label> m_pLabelBasePropName, m_pLabelItemLevelCurr, m_pLabelItemLevelNext,
        m_pLabelBasePropCurr, m_pLabelBasePropNext, m_pLabelSuccessRate, m_pLabelProduceCost,
        m_pLabelProduceCooldown, m_pLabelUpgrade;
    engine::RefPtr<YKMenu> m_pMenu;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Layer> m_pLayerEffect;
    engine::RefPtr<engine::Sprite> m_pSpriteEffect;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppable;
    engine::RefPtr<NUIEffectsView> _effects;
};
