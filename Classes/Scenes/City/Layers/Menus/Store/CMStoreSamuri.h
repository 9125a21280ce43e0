#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Store/SamuriReveal.h"
#include "Json/Value.h"

#include <string>

class CMStore;
struct Reply;
class YKVList;

/// The store's samurai draws: a column of draw slots, the chosen slot's description, and the single and
/// five draws that the store's buttons start. A draw is revealed with the card effect over the store.
class CMStoreSamuri : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_store_samuri.ccbi", kPlaceOnMenu};
    static constexpr const char* kCardFile = "menu_store_samuri_card.ccbi";

    static CMStoreSamuri* create() { return engine::make<CMStoreSamuri>(); }

    void setStoreRef(CMStore* store) { _storeRef = store; }
    CMStore* getStoreRef() const { return _storeRef.get(); }

    /// Builds the cards from the slots table; the argument is not read.
    void initCards(const JsonBox::Value& unused);
    /// Selects the first slot paid in this currency, as a tap on its card would, without the click.
    void selectSlotPaidIn(const std::string& costType);
    void onCardSelected(engine::Node* sender);
    void onButtonPurchase(engine::Node* sender);
    void onPaymentConfirmed(engine::Node* sender);
    void onPaymentConfirmedFive(engine::Node* sender);

    int selectedSlot() const { return _selectedSlot; }

    // Effects and cards.
    int requestAvailableEffectsTag() { return _effectTags.request(); }
    void releaseAvailableEffectsTag(int tag);
    void playEffects(const std::string& name, engine::Vec2 at);
    void playEffectsFive(const std::string& name, engine::Vec2 at);
    /// The reveal effect of one card or of the five, then the card.
    void playReveal(engine::Vec2 at, bool five);
    void onPlayEffectsEnd(engine::Node* effect);
    void showSamuriCard(engine::Node* unused = nullptr);
    void showSamuriCardFive(engine::Node* unused = nullptr);
    void hideSamuriCard(engine::Node* card);
    void showIllustration();

    const JsonBox::Value& drawResults() const { return _drawResults; }

private:
    void bind(engine::Binder& file) override;
    void onButtonBack();

    const JsonBox::Value& slot(int index) const;
    void showDescription(int index);
    /// The five draw for a slot of money, the sacrifice for the slot of souls.
    void showDrawButtons();
    void tintCards();
    void updateTickets(int held);
    void onReceivedSamuri(const Reply& reply);
    void onReceivedSamuriFive(const Reply& reply);
    void onSaveStepCompleted(const Reply& reply);
    void revalidateHud();
    /// The centre of the store, where the reveal plays.
    engine::Vec2 storeCentre() const;

    engine::RefPtr<YKVList> _cardList;
    engine::WeakPtr<CMStore> _storeRef;
    int _selectedSlot = -1;
    int _slotCount = 0;
    JsonBox::Value _cardInfo;
    JsonBox::Value _drawResults;
    int _replyCount = 0;
    JsonBox::Value _newCollects;
    reveal::EffectTags _effectTags;
};
