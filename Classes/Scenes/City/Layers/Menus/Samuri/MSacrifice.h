#pragma once

#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Samuri/PickMenu.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine
class YKListNode;
struct Reply;

/// Gives up free samurai for soul points: they are picked from a grid into a strip, the points they bring
/// are summed, and the server takes them and pays.
class MSacrifice : public PickMenu {
public:
    static constexpr MenuSpec kMenu{"menu_sacrifice.ccbi", kPlaceMenu};

    static MSacrifice* create() { return engine::make<MSacrifice>(); }

    void revalidateSamuriList() override;
    void onListNodeCreate(YKListNode* row);
    void removeSacrificeSamuri(const std::string& uid) { unpick(uid); }
    void revalidateSacrificeResult();
    void onButtonForceSacrifice(engine::Node* sender);

    void onButtonConfirm();
    void onOneButton();

    void onEnter() override;
    void onExit() override;

    /// Opened from the store, which comes back when the menu closes; else the roster does.
    bool _fromStore = false;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void revalidateResult() override { revalidateSacrificeResult(); }
    engine::Node* stripEntry(const std::string& uid) override;
    void showPicked(engine::Node& mark) override;
    void send(const std::vector<std::string>& samurai, bool oneButton);
    void onSamuraiSacrifice(const Reply& reply);
    void onOneButtonSamuraiSacrifice(const Reply& reply);
    void succeeded(const Reply& reply, bool oneButton);
    void showSouls();
    /// The ids of the free samurai, in id order.
    std::vector<std::string> candidates() const;

    engine::RefPtr<engine::Label> m_pLabelSacrificeSore, m_pLabelSore;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemOne;
    engine::RefPtr<engine::Label> m_pLabelOne;
};
