#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

#include <string>

class YKDroppable;
class YKDroppableMenuItemImage;
class YKMenu;
class YKVList;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The garrison of the barrack or the house: one samurai stationed there lends the building its
/// effects. The player drags a candidate onto the slot, or the stationed one off it, and confirms.
class MStation : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_station.ccbi", kPlaceMenu};

    static MStation* create() { return engine::make<MStation>(); }

    /// "barrack" or "house", before the garrison enters the scene.
    void setKey(const std::string& key) { _key = key; }
    const std::string& key() const { return _key; }

    void onEnter() override;
    void setCurrentSamuri(const std::string& uid);
    void removeDraggableFromDroppable();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void buildList();
    bool filterSetStation(YKDroppable* source, engine::Node* node, YKDroppable* target);
    bool filterDeny(YKDroppable* source, engine::Node* node, YKDroppable* target);
    /// Every candidate may be dragged again.
    void freeEveryCell();
    void onButtonStation();
    void onSetStation(const Reply& reply);

    std::string _key;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppable;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppableUnload;
    engine::RefPtr<YKVList> m_pListSamuri;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Sprite> m_pSpriteLevelBg;
    engine::RefPtr<engine::Label> m_pLabelKey1, m_pLabelVal1, m_pLabelKey2, m_pLabelVal2, m_pLabelKey3,
        m_pLabelVal3;
    engine::RefPtr<YKMenu> m_pMenu;
    engine::RefPtr<engine::Label> m_pLabelUpgrade;
};
