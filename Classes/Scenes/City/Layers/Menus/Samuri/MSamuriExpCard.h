#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class NUIEffectsView;
class YKHList;
class YKListNode;
class YKUILayer;
class YKVList;
struct Reply;

/// Feeds experience cards to one samurai: the cards owned three to a row, those picked in a strip, the
/// experience they give and the level it reaches; the server applies them.
class MSamuriExpCard : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_samuri_expcard.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_merge_samuri_item.ccbi";
    static constexpr const char* kEntryFile = "menu_merge_role_item.ccbi";

    static MSamuriExpCard* create() { return engine::make<MSamuriExpCard>(); }

    void setMergingSamuri(const std::string& uid);
    void revalidateSamuriList();
    void revalidateMergingResult();
    void removeMergingSamuri(const std::string& itemUid);
    void removeLoadingMask();
    void onListNodeCreate(YKListNode* row);
    void onButtonSelected(engine::Node* sender);
    void onButtonRemoved(engine::Node* sender);
    void onSamuraiExpCardHttpComplete(const Reply& reply);
    void onOneSamuraiExpCardHttpComplete(const Reply& reply);

    void onButtonCloseForm();
    void onButtonConfirm();
    void onOneButton();
    void onDoNothing() {}

    void onExit() override;

    const std::string& samurai() const { return _uid; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void send(const std::vector<std::string>& cards, bool all);
    void succeeded(bool all);
    void removeOverlay();
    /// The experience cards owned, in id order.
    std::vector<std::string> cards() const;

    std::string _uid;
    bool _waiting = false;
    engine::RefPtr<NUIEffectsView> _effects;
    engine::WeakPtr<engine::Node> _overlay;

    engine::RefPtr<YKVList> m_pVListSamuri;
    engine::RefPtr<YKUILayer> m_pLayerPicClipping;
    engine::RefPtr<engine::Label> m_pLabelDefence, m_pLabelName, m_pLabelExp, m_pLabelLevelNext;
    engine::RefPtr<engine::Sprite> m_pSpriteRare;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Sprite> m_pSpriteHeadIconCurr;
    engine::RefPtr<YKHList> m_pHListSamuri;
    engine::RefPtr<engine::Sprite> m_pSpritePic;
    engine::RefPtr<engine::Label> m_pLabelNameCurr, m_pLabelLevelCurr, m_pLabelName2;
    engine::RefPtr<engine::Sprite> m_pSpriteRareBg;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
};
using MSamuriExpCardLoader = engine::LoaderFor<MSamuriExpCard>;
