#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
}
class CMStore;
class NUIHud;
struct Reply;
class YKVList;

/// The store's item shop: the goods on sale now, four to a row, the chosen one's details, and its
/// purchase with the store's button.
class CMStoreArms : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_store_arms.ccbi", kPlaceOnMenu};
    static constexpr const char* kRowFile = "menu_store_arms_card.ccbi";

    static CMStoreArms* create() { return engine::make<CMStoreArms>(); }

    void setStoreRef(CMStore* store) { _storeRef = store; }
    CMStore* getStoreRef() const { return _storeRef.get(); }

    void onEnter() override;
    /// Chooses the rows on its first run, then fills one list row each run until all are filled.
    void onBuffer(float elapsed);
    void onButtonItemSelected(engine::Node* sender);
    void setCurrentDisplayingItem(const std::string& templateId);
    void onButtonPurchase();

    const JsonBox::Value& shownRows() const { return _shownRows; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void fillCard(int index);
    void onShopBuyNormal(const Reply& reply);
    NUIHud* hud() const;

    engine::WeakPtr<CMStore> _storeRef;
    JsonBox::Value _shownRows;
    int _cardsBuilt = 0;

    engine::RefPtr<engine::Label> m_pLabelBasePropName;
    engine::RefPtr<engine::Label> m_pLabelBasePropValue;
    engine::RefPtr<engine::Label> m_pLabelAdvancedProp;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Node> m_pNodePropEquip;
    engine::RefPtr<engine::Label> m_pLabelPropItem;
};
