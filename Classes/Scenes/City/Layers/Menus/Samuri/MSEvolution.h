#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class NUIEffectsView;
class YKListNode;
class YKVList;
struct Reply;

/// The evolution recipes open at the moment: two samurai of given kinds become one of another for a
/// price. The first recipe listed starts chosen; the server decides whom it takes.
class MSEvolution : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_evolution.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_evolution_list_item.ccbi";

    static MSEvolution* create() { return engine::make<MSEvolution>(); }

    void onListNodeCreate(YKListNode* row);
    void setSamuriInfo(engine::Node* slot, const std::string& templateId, const std::string& level);
    engine::Node* getSelectedItem() const;
    void onEvolutionSelected(engine::Node* sender);
    void showGetMergeCard();
    void showSamuriCard();
    void hideSamuriCard(engine::Node* card);
    void onLoadingSelected(engine::Node* sender);
    void removeLoadingMask();

    void onButtonEvolution();
    void onButtonSamuriInfo();
    void onButtonCloseForm();

    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onSamuraiEvolution(const Reply& reply);
    /// The listed recipe of a row, by the row's tag.
    const JsonBox::Value& recipeOf(const engine::Node& row) const;
    void showPrice(const JsonBox::Value& recipe);

    engine::RefPtr<NUIEffectsView> _effects;
    engine::RefPtr<YKVList> m_pEvolutionList;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Sprite> m_pResourceIcon;
    /// The next result card follows a successful evolution.
    bool _cardAfterSuccess = false;
    /// The recipes open when the menu was read, in the table's order.
    JsonBox::Value _recipes;
    LoadingCover _overlay;
    bool _waiting = false;
};
