#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

#include <string>

namespace engine {
class BitmapLabel;
class ControlButton;
class MenuItemImage;
class Label;
class Sprite;
} // namespace engine

/// The store window: tabs for the samurai draws, the item shop and gold, the buttons they share, and
/// the store's part of the first-run tutorial. Only the shown tab's content exists.
class NUIHud;

class CMStore : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_store.ccbi", kPlaceOnMenu};

    enum Tab : int { kTabSamuri = 0, kTabArms = 1, kTabLottery = 2 };
    /// The pointers of the guides, and the overlay of a tab's request, lie on the window at this tag.
    static constexpr int kTagPointer = 128;
    static constexpr int kZPointer = 1;
    static constexpr int kZTutorialPointer = 10000;
    static constexpr int kTagTutorialPointer = 10000;
    /// Catalogue pages over the window.
    static constexpr int kZPage = 1;
    static constexpr int kTagPage = 1;

    static CMStore* create() { return engine::make<CMStore>(); }

    /// The HUD under the window of a tab: the tab lies in the tab holder, three levels below the window,
    /// which stands on the HUD. Null where the window stands on something else.
    static NUIHud* hudAboveTab(const engine::Node& tab);

    /// Reads the window with `owner`, on `tab`, for an opener that sets nothing else.
    static CMStore* openOn(engine::Node* parent, int tab, Place place);

    // Set by the opener before the window enters the screen.
    int _initialTab = kTabSamuri;
    bool _tutorialFirstDraw = false;
    bool _tutorialArms = false;
    bool _tutorialSecondDraw = false;
    bool _tutorialFiveDraw = false;

    void onEnter() override;
    void onExit() override;

    void showTutorialGold();
    void showPointToGold();
    void showTutorialClose();
    void showIllustrationCoin(const std::string& sid);
    void showIllustrationGold(const std::string& sid);
    void showSamuriShare(const std::string& sid);
    /// What sharing a drawn samurai does: nothing yet.
    void onSamuriShare(const std::string& sid);
    void onButtonCloseView();

    /// The tab shown, or -1 before the first.
    int currentTab() const { return _currentTab; }
    engine::Node* tabContent() const;

    // What the tabs use of the window.
    engine::ControlButton* purchaseFiveButton() const { return m_pButtonPurchaseFive.get(); }
    engine::ControlButton* sacrificeButton() const { return m_pButtonSacrifice.get(); }
    engine::Node* tutorialPointer() const { return m_pNodeTutorial0.get(); }

    /// Shows the loading overlay of a tab's request, at tag 128; it goes by identity.
    void showLoading();
    void removeLoading();
    /// Sends a tab's request from the store, under that overlay, which the tab's handler removes. Give
    /// the handler as `engine::callback(tab, ...)`, so that it runs only while the tab lasts.
    void askForTab(const std::string& name, std::vector<JsonBox::Value> args, ReplyHandler handler,
                   AskOptions options = {.alertOnFailure = false, .handleFailure = true});
    /// Puts a guide's pointer overlay at tag 128 and sets it bobbing. `replace` removes the last pointer
    /// first; otherwise pointers stack. `delay` shows it after that many seconds. Null when unreadable.
    engine::Node* showPointer(const std::string& file, bool replace, float delay = 0);
    void removePointer();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonSamuri();
    void onButtonArms();
    void onButtonLottery();
    void onDoNothing() {}
    void onButtonPurchase();
    void onButtonPurchaseFive();
    void onButtonStoreSacrifice();

    void showTab(int tab);
    bool scrollHintFor(int tab) const;
    void openIllustrationPage(const std::string& sid, bool afterFirstDraw);

    int _currentTab = -1;
    std::string _coinSid;
    std::string _goldSid;
    std::string _shareSid;
    LoadingCover _loading;
    engine::WeakPtr<engine::Node> _pointer;

    engine::RefPtr<engine::BitmapLabel> _lblTitle;
    engine::RefPtr<engine::MenuItemImage> _btnTab1, _btnTab2, _btnTab3;
    engine::RefPtr<engine::Sprite> _sprTab1, _sprTab2, _sprTab3;
    engine::RefPtr<engine::Label> m_pLabelTabName1, m_pLabelTabName2, m_pLabelTabName3;
    engine::RefPtr<engine::ControlButton> m_pButtonPurchase;
    engine::RefPtr<engine::ControlButton> m_pButtonSacrifice;
    engine::RefPtr<engine::ControlButton> m_pButtonPurchaseFive;
    engine::RefPtr<engine::Node> _tabContents;
    engine::RefPtr<engine::Sprite> m_pArrow;
    engine::RefPtr<engine::Node> m_pNodeTutorial0;
};
