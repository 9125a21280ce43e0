#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Vassal/VassalRules.h"

#include <string>

namespace engine {
class MenuItemImage;
}
class NUIAlertView;
class NUIEffectsView;
struct Reply;

/// The five vassal positions on their ring: each opens at a headquarters level, seats one samurai and
/// carries an attribute that the server draws; two neighbouring top-grade attributes link, drawn as an arc.
/// The lord seats or replaces a vassal, refreshes an attribute for souls, or looks at the vassal's sheet.
class MVassal : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_vassal.ccbi", kPlaceMenu};

    /// The children of a position node, by tag.
    enum PositionTag {
        kTagButtonMenu = 0,
        kTagPicture = 1,
        kTagSelection = 2,
        kTagLock = 3,
        kTagEmptySeat = 4,
        kTagAttributeIcon = 5,
        kTagEffect = 6,
        kTagSource = 7,
    };

    static MVassal* create() { return engine::make<MVassal>(); }

    /// The chooser hands over the samurai for a position, which the menu then seats as it enters.
    void setSamuriAtIndex(const std::string& uid, int index);
    void revalidate();
    void selectIndex(int index);
    void getTrigers(vassal::Links& flags) const;
    void updateArcs();
    void updateEffects();

    void onButtonItemSelected(engine::Node* sender);
    void onButtonSamuri();
    void onButtonInfo();
    void onButtonSoul();
    void onButtonCloseView();
    void didRefeshSoul(NUIAlertView* sender = nullptr);
    void enableRefreshSoul();

    void playFireEffect();
    void cancalFireEffectf();
    void playConnectingEffect(int link, float delay);
    void playDisconnectingEffect(int link);
    void playCircleEffect(float delay);
    void playAchievedEffect(float delay);

    void onEnter() override;
    void onExit() override;

    int selectedIndex() const { return _selectedIndex; }
    const vassal::Links& links() const { return _links; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void fillPosition(int index);
    void onSetVassal(const Reply& reply);
    void onRefreshSoul(const Reply& reply);
    void failed(const Reply& reply);
    void removeOverlay();
    engine::Node* position(int index) const;
    engine::Node* arc(int link) const;
    engine::Vec2 centreOf(const engine::Node& node) const;
    /// The record of position `index` (0 to 4), or null.
    const JsonBox::Value& recordAt(int index) const;

    int _selectedIndex = -1;
    std::string _pendingSamuri;
    vassal::Links _links{};
    int _fireEffectTag = -1;
    engine::RefPtr<NUIEffectsView> _effectsTop, _effectsBottom;
    engine::WeakPtr<engine::Node> _overlay;

    engine::RefPtr<engine::Node> m_pNodeVassals, m_pNodeArcs, m_pNodeEffects, m_pNodeAchieved, m_pNodeSamuriCost,
        m_pNodeSoulCost, m_pNodeBottom, m_pNodeTop;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemSoul, m_pMenuItemInfo, m_pMenuItemSamuri;
};
using MVassalLoader = engine::LoaderFor<MVassal>;
