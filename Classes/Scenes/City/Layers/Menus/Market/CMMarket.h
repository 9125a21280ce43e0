/*
 * Declares the market's front menu and the exchange it opens. The exchange holds one page at a
 * time: its copied offers and holdings, the cards built from them and the selection are replaced
 * together whenever showSelectedPage rebuilds the page.
 */
#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class Label;
class Sprite;
} // namespace engine
struct Reply;
class YKVList;

/// The market building's menu: what the market is, and the way to its exchange.
class CMMarket : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_building_market.ccbi", kPlaceBuildingMenu};

    static CMMarket* create() { return engine::make<CMMarket>(); }
    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onButtonCloseForm();
    void onDoNothing() {}
    void onButtonExchange();

    engine::RefPtr<engine::Label> pDesc;
};

/// The market's exchange: goods, equipment and samurai offered for the souls of the fallen.
class CMMarketInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_market_item.ccbi", kPlaceOnMenu};

    static CMMarketInfo* create() { return engine::make<CMMarketInfo>(); }
    void onEnter() override;
    void showSelectedPage(int page, bool force = false);
    int page() const { return _page; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonNormal();
    void onButtonWeapon();
    void onButtonSamuri();
    void onButtonItemSelected(engine::Node* sender);
    void onButtonExchange();
    void onButtonClose();
    void onDoNothing() {}
    void onListNodeCreate(engine::Node* row);
    void onListNodeItemCreate(engine::Node* row, bool equipment);
    void onListNodeSamuriCreate(engine::Node* row);
    void onSamuriSelected(engine::Node* sender);
    void onRequestExchange(const Reply& reply);
    const JsonBox::Value* offerOf(const std::string& id) const;
    engine::ColorLayer* holdingsPanel() const;
    void showHoldings(const JsonBox::Value& offer);

    // 0 until the first page is shown, then 1 to 3; it also picks the row builder and the holdings
    // panel.
    int _page = 0;
    // Row tags and card places index into this array, so it must change only together with the
    // rows.
    JsonBox::Value _offers;
    JsonBox::Value _holdings;
    // Weak, because the list's rows own the cards and a page switch discards them.
    std::vector<engine::WeakPtr<engine::Node>> _pageCards;
    // A grid card on the first two pages, but the tapped button on the samurai page.
    engine::WeakPtr<engine::Node> _selectedCard;
    // Filled on the samurai page only; the other pages read the id from the selected card.
    std::string _selectedOfferId;

    engine::RefPtr<engine::Sprite> m_PageSelected0, m_PageSelected1, m_PageSelected2;
    engine::RefPtr<engine::ColorLayer> m_LayDescItem, m_LayDescEquip, m_LayDescSamuri, m_LayDesc;
    engine::RefPtr<YKVList> m_pItemList;
};
