#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/Services/PluginProtocols.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}
class CMStore;
class NUIAlert;
class NUIHud;
class ReceiptDrain;
struct Reply;
class YKVList;

/// The store's gold recharge: the products as cards, four to a row, and their purchase through the
/// channel's payment plugin or, without one, the platform's store with its stored receipts.
class CMStoreLottery : public engine::Layer, public engine::Bindable, public engine::PayResultListener {
public:
    static constexpr MenuSpec kMenu{"menu_store_lottery.ccbi", kPlaceOnMenu};
    static constexpr const char* kRowFile = "menu_store_lottery_card.ccbi";
    /// The order alert sits on the window above its loading overlay.
    static constexpr int kZOrderAlert = 128;

    static CMStoreLottery* create() { return engine::make<CMStoreLottery>(); }
    ~CMStoreLottery() override;

    virtual CMStore* getStoreRef() const { return _storeRef.get(); }
    virtual void setStoreRef(CMStore* store) { _storeRef = store; }
    /// May come on another thread: only notes the result and hands it to the main thread.
    void onPayResult(int code, const std::string& message, const engine::StringMap& info) override;

    void onEnter() override;
    void onExit() override;
    void revalidate();
    void onButtonItemSelected(engine::Node* sender);
    void onButtonPurchase();
    std::string getCurrentItemID() const;
    void setCurrentDisplayingItem(const std::string& templateId);

    void onPurchaseCompleted(void* data);
    /// Redeems the first stored receipt, or ends the drain.
    void verifyPurchase();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onPlaceOrderServerCallback(const Reply& reply);
    void onButtonCheckFinishedOrder(NUIAlert* alert);
    void onCheckFinishedOrder(const Reply& reply);
    void doPayResult(bool success, const std::string& message);
    void showOrderAlert(const std::string& orderKey, const std::string& buttonText, bool atOrigin);
    void alertOnStore(const std::string& text);
    void listenTo(engine::Plugin* plugin);
    NUIHud* hud() const;

    engine::WeakPtr<CMStore> _storeRef;
    bool m_bPaySuccess = false;
    std::string _payMessage;
    /// The plugins told to report to this tab; each forgets it when the tab leaves.
    std::vector<engine::Plugin*> _listenedPlugins;
    /// The order alert on the window, and its order key.
    engine::WeakPtr<engine::Node> _orderAlert;
    std::string _orderKey;
    engine::RefPtr<ReceiptDrain> _drain;

    engine::RefPtr<engine::Label> m_pLabelBasePropName;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Label> m_pLabelAdvancedProp;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::Label> m_pLabelBasePropValue;
};
