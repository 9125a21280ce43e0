#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class YKVList;
struct Reply;

/// The lord's troop scrolls four to a row: the one picked is used on one samurai, whose troop the
/// server changes to the scroll's.
class MBagScroll : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_bag_scroll.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_bag_item.ccbi";

    static MBagScroll* create() { return engine::make<MBagScroll>(); }

    void setCurrentSamuri(const std::string& uid);
    void onButtonItemSelected(engine::Node* button);
    void revalidate();
    void onUseItem(const Reply& reply);

    void onButtonTake();
    void onButtonCloseForm();
    void onDoNothing() {}

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    std::string _uid;
    LoadingCover _overlay;

    engine::RefPtr<engine::Sprite> m_pSpriteDisplayAll;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Label> m_pLabelDesc;
};
