#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

#include <string>
#include <vector>

class YKDroppable;
class YKDroppableMenuItemImage;
class YKVList;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The dojo's training slots: a samurai dropped on a slot begins to train there at once, one dragged
/// out of it ends its training with the experience gained; one more slot can be bought.
class MStationDojo : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_station_dojo.ccbi", kPlaceMenu};

    static MStationDojo* create() { return engine::make<MStationDojo>(); }

    void onEnter() override;

    void reloadDojo();
    void updateDraggable();
    void updatePropText();
    void revalidate(float dt);
    /// Whether `node` lies anywhere below `ancestor`.
    static bool isAncestor(const engine::Node* ancestor, const engine::Node* node);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    /// Each slot row of the list that shows its slot, with its index from 0.
    std::vector<std::pair<int, engine::Node*>> slotParts() const;
    bool filterSetStation(YKDroppable* source, engine::Node* node, YKDroppable* target);
    bool filterDeny(YKDroppable* source, engine::Node* node, YKDroppable* target);
    void onButtonUnlock();
    void onSetStation(const Reply& reply);
    void onFinishStation(const Reply& reply);
    void onUnlock(const Reply& reply);
    /// Sends the batch with the waiting indicator over the menu.
    void send(std::vector<Ask> asks);
    AskOptions options() const;
    void revalidateHud();

    engine::RefPtr<YKVList> m_pListDojo;
    engine::RefPtr<YKVList> m_pListSamuri;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppableUnload;
    engine::RefPtr<engine::Sprite> m_pSpriteDown;
    engine::RefPtr<engine::Label> m_pLabelStationTime1;
    engine::RefPtr<engine::Label> m_pLabelUpgrade;
};
