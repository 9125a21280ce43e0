#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>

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

/// Feeds free samurai to one samurai of the lord's: they are picked from a grid into a strip, the gain
/// in experience and the level reached are previewed, and the server decides the outcome.
class MMerge : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_merge.ccbi", kPlaceMenu};

    static MMerge* create() { return engine::make<MMerge>(); }

    void setMergingSamuri(const std::string& uid);
    void revalidateSamuriList();
    void onListNodeCreate(YKListNode* row);
    void onButtonSelected(engine::Node* sender);
    void onButtonRemoved(engine::Node* sender);
    void removeMergingSamuri(const std::string& uid);
    void revalidateMergingResult();
    void onButtonForceMerge(engine::Node* sender);
    void removeLoadingMask();

    void onButtonConfirm();
    void onOneButton();
    void onButtonEvolution();
    void onButtonCloseForm();
    void onDoNothing() {}

    void onExit() override;

    /// Which list reopens when the menu closes: -1 the roster, -2 the vassals, else the vassal chooser.
    int _openerValue = -1;
    bool _tutorial = false;

    const std::string& target() const { return _uid; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void send(const std::vector<std::string>& materials, bool oneButton);
    void onSamuraiMerge(const Reply& reply);
    void onOneButtonSamuraiMerge(const Reply& reply);
    void onSaveProgress(const Reply& reply);
    void succeeded(const Reply& reply, bool oneButton);
    void failed(const Reply& reply);
    void advanceTutorialHints();
    void removeOverlay();
    /// The ids of the free samurai that may be fed to the target, in id order.
    std::vector<std::string> candidates() const;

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
    engine::RefPtr<engine::Node> m_pNodeTutorial0, m_pNodeTutorial1, m_pNodeTutorial2;
    engine::RefPtr<engine::Sprite> m_pLock;
    engine::RefPtr<engine::Node> m_pNodeTutorial3;

    engine::RefPtr<NUIEffectsView> _effects;
    engine::WeakPtr<engine::Node> _overlay;
    std::string _uid;
    bool _waiting = false;
    bool _evolutionOpened = false;
};
using MMergeLoader = engine::LoaderFor<MMerge>;

/// Reopens the list that a merge, a troop change or a sacrifice came from, on `parent`.
void reopenOpenerList(engine::Node* parent, int openerValue);
