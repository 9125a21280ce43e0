#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"

#include <optional>
#include <string>

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class YKVList;
struct Reply;

/// The help book of one game feature, shown the first time the player opens it: its pages one after the
/// other, each a text and a picture, closed from the last page. Showing it tells the server that the
/// feature's help has been seen.
class CMTutorialSingleFunc : public engine::Node, public engine::Bindable, public FeatureHelpPages {
public:
    static constexpr MenuSpec kMenu{"tutorial_single_func.ccbi", kPlaceSheet};

    static CMTutorialSingleFunc* create() { return engine::make<CMTutorialSingleFunc>(); }

    /// The first page of a feature's help, by its key; none for a key the book does not know.
    static std::optional<int> firstPageOf(const std::string& key);
    /// The page after a lost stage, whose buttons lead to the forge and the lab.
    static constexpr int kDefeatedPage = 5001000;

    void setKey(const std::string& key) override;
    void setId(int id);
    int id() const { return _id; }
    /// A text waits for the next page.
    bool hasNext() const;
    bool hasPrevious() const;

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void showPage(engine::Node& page);
    /// Replaces the book by a menu of its feature on the book's parent.
    engine::Node* openInstead(const std::string& file);

    void onDoNothing();
    void onButtonCloseForm();
    void onButtonNext();
    void onButtonPrevious();
    void onButtonUpgradeSoldier();
    void onButtonSamuriSysthesis();
    void onButtonUpgradeArms();
    void onButtonSamuriLottery();
    void onButtonReaserchTech();
    void onSaveStepCompleted(const Reply& reply);

    engine::RefPtr<engine::Sprite> m_pContentPanel, m_pSpriteIllustration;
    engine::RefPtr<engine::Label> m_pTitle, m_pLabelDesc;
    engine::RefPtr<YKVList> m_pVList;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemPrevious, m_pMenuItemNext, m_pMenuItemCloseForm;

    std::string _key;
    int _id = 0;
};
