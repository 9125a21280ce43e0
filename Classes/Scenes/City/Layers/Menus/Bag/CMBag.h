#pragma once

#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Engine/SceneFile/Binder.h"
#include "Scenes/City/Layers/Menus/Store/SamuriReveal.h"
#include "Json/Value.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class NUIAlertView;
struct Reply;
class YKListNode;
class YKVList;

/// The bag: the player's items four to a row in three views, the chosen item's details, and its use,
/// sale and forging; the all view ends in a locked slot that offers one more.
class CMBag : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_bag.ccbi", kPlaceMenu};
    enum View : int { kViewAll = 0, kViewEquip = 1, kViewOther = 2 };

    static CMBag* create() { return engine::make<CMBag>(); }

    void onEnter() override;
    void revalidate();
    engine::Node* getSelectedItem() const;
    void setCurrentDisplayingItem(const std::string& uuid);

    // Effects and the card of a samurai that an item brings.
    int requestAvailableEffectsTag() { return _effectTags.request(); }
    void releaseAvailableEffectsTag(int tag) { _effectTags.release(*this, tag); }
    void playEffects(const std::string& name, engine::Vec2 at);
    void onPlayEffectsEnd(engine::Node* effect);
    void setSamuriCardInfo(const JsonBox::Value& samuri);
    void showSamuriCard();
    void hideSamuriCard(engine::Node* card);

    int view() const { return _bagView; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonCloseForm();
    void onButtonDiscard();
    void onButtonUse();
    void onButtonProduce();
    void onButtonDisplayAll();
    void onButtonDisplayItem();
    void onButtonDisplayWeapon();
    void onButtonItemSelected(engine::Node* sender);
    void onButtonDiscardSend(const std::string& uuid);
    void onButtonBagUnlock();
    void onItemUseCompleted(const Reply& reply);
    void onDiscardCompleted(const Reply& reply);
    void onBagUnlockCompleted(const Reply& reply);

    void showView(int view);
    void onListNodeCreate(YKListNode* row);
    void rebuildKeepingScroll();
    void splash(const std::string& stringId);
    /// Opens a menu that consumes the item on the bag's parent, and the bag closes.
    engine::Node* handOver(const std::string& file, const std::string& userText = {});
    std::string selectedUuid() const;

    int _bagView = kViewAll;
    JsonBox::Value _cardInfo;
    reveal::EffectTags _effectTags;
    std::vector<std::string> _equipped;
    /// The template of the item out with the server.
    std::string _usedTemplate;

    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Sprite> m_pSpriteDisplayAll, m_pSpriteDisplayItem, m_pSpriteDisplayWeapon;
    engine::RefPtr<engine::Label> m_pLabelBasePropName, m_pLabelBasePropValue;
    engine::RefPtr<engine::Label> m_pLabelBaseAddPropName, m_pLabelBaseAddPropValue;
    engine::RefPtr<engine::Label> m_pLabelAdvancedProp;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemImageDiscard, m_pMenuItemImageUse, m_pMenuItemImageProduce;
    engine::RefPtr<engine::Node> m_pNodePropEquip;
    engine::RefPtr<engine::Label> m_pLabelPropItem;
};
