#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine
class NUIEffectsView;
class YKHList;
class YKListNode;
class YKVList;
struct Reply;

/// Gives up free samurai for soul points: they are picked from a grid into a strip, the points they bring
/// are summed, and the server takes them and pays.
class MSacrifice : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_sacrifice.ccbi", kPlaceMenu};

    static MSacrifice* create() { return engine::make<MSacrifice>(); }

    void revalidateSamuriList();
    void onListNodeCreate(YKListNode* row);
    void onButtonSelected(engine::Node* sender);
    void onButtonRemoved(engine::Node* sender);
    void removeSacrificeSamuri(const std::string& uid);
    void revalidateSacrificeResult();
    void onButtonForceSacrifice(engine::Node* sender);
    void removeLoadingMask();

    void onButtonConfirm();
    void onOneButton();
    void onButtonCloseForm();

    void onEnter() override;
    void onExit() override;

    /// Opened from the store, which comes back when the menu closes; else the roster does.
    bool _fromStore = false;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void send(const std::vector<std::string>& samurai, bool oneButton);
    void onSamuraiSacrifice(const Reply& reply);
    void onOneButtonSamuraiSacrifice(const Reply& reply);
    void succeeded(const Reply& reply, bool oneButton);
    void failed(const Reply& reply);
    void removeOverlay();
    void showSouls();
    /// The ids of the free samurai, in id order.
    std::vector<std::string> candidates() const;

    engine::RefPtr<YKVList> m_pVListSamuri;
    engine::RefPtr<YKHList> m_pHListSamuri;
    engine::RefPtr<NUIEffectsView> _effects;
    engine::RefPtr<engine::Label> m_pLabelSacrificeSore, m_pLabelSore;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemOne;
    engine::RefPtr<engine::Label> m_pLabelOne;

    engine::WeakPtr<engine::Node> _overlay;
    bool _waiting = false;
};
