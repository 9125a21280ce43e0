#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

#include <array>
#include <optional>

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class YKVList;

/// The illustrated help: pages in groups, turned one by one from the first page of the first group to the
/// last page of the last.
class HelpLayer : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"cm_help.ccbi", kPlaceOnMenu};
    /// The first page of each group, in the order in which they are read.
    static constexpr std::array<int, 10> s_ids{2003001, 2005001, 2002001, 2004001, 2007001,
                                               2006001, 3001001, 3003001, 3002001, 4001001};
    /// The page's picture among the list's children.
    static constexpr int kTagPicture = 129;

    static HelpLayer* create() { return engine::make<HelpLayer>(); }

    /// A page exists when the string table has a text for it.
    static bool exists(int page);
    static std::optional<int> next(int page);
    static std::optional<int> previous(int page);

    void setId(int page);
    int id() const { return _id; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onButtonNext();
    void onButtonPrevious();
    void onButtonCloseForm();

    engine::RefPtr<YKVList> m_pVList;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemPrevious;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemNext;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemCloseForm;
    engine::RefPtr<engine::Label> m_pLabelDesc;
    engine::RefPtr<engine::Sprite> m_pSpriteIllustration;
    int _id = s_ids.front();
};
