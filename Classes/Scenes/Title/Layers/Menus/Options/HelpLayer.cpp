#include "Scenes/Title/Layers/Menus/Options/HelpLayer.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Options/StillList.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <string>

DECLARE_MENU(HelpLayer);

namespace {

/// The group of a page is numbered by its thousands.
int firstPageOfGroup(int page)
{
    return page / 1000 * 1000 + 1;
}

/// Where the page's group stands in `s_ids`; the end when it is none of them.
std::size_t groupOf(int page)
{
    const auto& ids = HelpLayer::s_ids;
    return std::size_t(std::ranges::find(ids, firstPageOfGroup(page)) - ids.begin());
}

int lastPageOfGroup(int first)
{
    int page = first;
    while (HelpLayer::exists(page + 1))
        ++page;
    return page;
}

} // namespace

bool HelpLayer::exists(int page)
{
    return !DatModuleUtil::getString("tutorail_" + std::to_string(page)).empty();
}

std::optional<int> HelpLayer::next(int page)
{
    if (exists(page + 1))
        return page + 1;
    // A group is entered at its first page even when that page has no text.
    const std::size_t group = groupOf(page);
    if (group + 1 >= s_ids.size())
        return std::nullopt;
    return s_ids[group + 1];
}

std::optional<int> HelpLayer::previous(int page)
{
    if (exists(page - 1))
        return page - 1;
    const std::size_t group = groupOf(page);
    if (group == 0 || group >= s_ids.size())
        return std::nullopt;
    return lastPageOfGroup(s_ids[group - 1]);
}

void HelpLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVList);
    BIND_MEMBER(file, m_pMenuItemPrevious);
    BIND_MEMBER(file, m_pMenuItemNext);
    BIND_MEMBER(file, m_pMenuItemCloseForm);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pSpriteIllustration);
    file.button("onDoNothing", [](engine::Node*) {});
    BIND_BUTTON(file, HelpLayer, onButtonCloseForm);
    BIND_BUTTON(file, HelpLayer, onButtonNext);
    BIND_BUTTON(file, HelpLayer, onButtonPrevious);
}

void HelpLayer::onLoaded()
{
    makeStill(*m_pVList);
}

void HelpLayer::onEnter()
{
    Node::onEnter();
    DatModule::sharedDatModule()->loadStringData();
    setId(s_ids.front());
}

void HelpLayer::onExit()
{
    Node::onExit();
    removeAllChildren(true);
    engine::SpriteFrameCache::shared().purgeUnused();
    engine::TextureCache::shared().purgeUnused();
}

void HelpLayer::setId(int page)
{
    _id = page;
    m_pLabelDesc->setText(DatModuleUtil::getString("tutorail_" + std::to_string(page)));
    m_pVList->removeChildByTag(kTagPicture);
    const std::string file = "tutorial_item" + std::to_string(page) + ".ccbi";
    if (engine::Node* picture =
            SceneFileHelper::readNodeGraphFromFile(file, this, engine::LoaderLibrary::shared()))
        m_pVList->addChild(picture, zOrder() + 1, kTagPicture);
    m_pMenuItemNext->setEnabled(next(page).has_value());
    m_pMenuItemPrevious->setEnabled(previous(page).has_value());
}

void HelpLayer::onButtonNext()
{
    playClick();
    if (const auto page = next(_id))
        setId(*page);
}

void HelpLayer::onButtonPrevious()
{
    playClick();
    if (const auto page = previous(_id))
        setId(*page);
}

void HelpLayer::onButtonCloseForm()
{
    playClick();
    removeFromParent(true);
}
