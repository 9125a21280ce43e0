/*
 * Builds the roster page from its scene file. onLoaded adds one empty row per retainer and tags it
 * with the index in kRetainers; buildRow uses the tag to fill the row, and onButtonSummon uses it
 * to name the retainer. The slots' listeners call showFormation, which writes into the same label
 * as the summons, so the latest message replaces the one before.
 */
#include "App/KitRoster.h"

#include "Engine/Controls/Menu.h"
#include "Engine/SceneFile/SceneFile.h"
#include "Engine/Services/Audio.h"
#include "Engine/Text/Label.h"
#include "UIExt/ListLoaders.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <fmt/core.h>

namespace {

constexpr engine::Size kPageSize{648, 224};
// Three rows of 64 with two gaps of 4 between them take 200 units.
constexpr engine::Size kRowSize{300, 64};
/// Between rows, so that three fill the list.
constexpr float kRowGap = 4;
// These tags have to match those of the two labels in the row's scene file, since buildRow finds
// the labels by them.
constexpr int kTagName = 1;
constexpr int kTagDeed = 2;

struct Retainer {
    const char* name;
    const char* deed;
};

constexpr Retainer kRetainers[] = {
    {"真田幸村", "骑兵，冲阵无双"}, {"本多忠胜", "枪兵，身经百战"}, {"立花宗茂", "弓兵，百步穿杨"},
    {"岛左近", "足轻，临危不乱"},   {"直江兼续", "谋士，善理钱粮"}, {"前田庆次", "骑兵，来去如风"},
    {"山本勘助", "军师，精于布阵"},
};

/// The slots of the formation, from left to right.
constexpr const char* kPlaces[] = {"先锋", "中军", "左翼", "右翼"};

// Makes a new library at each call. The registered name ties the class named in the scene file to
// KitRoster; without it, read could not get a KitRoster as the root.
engine::LoaderLibrary& pageLoaders()
{
    engine::LoaderLibrary& library = *engine::LoaderLibrary::create();
    registerListLoaders(library);
    library.registerLoader("KitRoster", engine::LoaderFor<KitRoster>::loader());
    return library;
}

} // namespace

KitRoster* KitRoster::read()
{
    return dynamic_cast<KitRoster*>(
        engine::readSceneFile("ccb_sc/kit_roster.ccbi", nullptr, pageLoaders(), kPageSize).root);
}

void KitRoster::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pListRoster);
    BIND_MEMBER(file, m_pMenuFormation);
    BIND_MEMBER(file, m_pLabelNews);
    BIND_BUTTON(file, KitRoster, onButtonSummon);
}

void KitRoster::onLoaded()
{
    m_pListRoster->padding = kRowGap;
    for (int index = 0; index < int(std::size(kRetainers)); ++index) {
        YKListNode* row = YKListNode::create();
        row->setContentSize(kRowSize);
        // The tag is set before the row joins the list, because buildRow needs it as an index. The
        // seven retainers give tags 0 to 6.
        row->setTag(index);
        row->setCreator(engine::callback(this, &KitRoster::buildRow));
        m_pListRoster->appendChild(row);
    }
    for (const auto& child : m_pMenuFormation->children())
        if (auto* slot = dynamic_cast<YKDroppableMenuItemImage*>(child.get()))
            slot->setListener([this](YKDroppable*, engine::Node*) { showFormation(); });
    showFormation();
}

void KitRoster::buildRow(YKListNode* row)
{
    // The page is passed along with the file because the summon button sits in a row while its
    // handler belongs to the page.
    engine::Node* content =
        engine::readSceneFile("ccb_sc/kit_roster_row.ccbi", this, pageLoaders(), kRowSize).root;
    // A row whose file cannot be read stays empty but keeps its place in the list.
    if (!content)
        return;
    const Retainer& retainer = kRetainers[row->tag()];
    content->childByTag<engine::Label>(kTagName)->setText(retainer.name);
    content->childByTag<engine::Label>(kTagDeed)->setText(retainer.deed);
    row->addChild(content);
}

void KitRoster::onButtonSummon(engine::MenuItem* sender)
{
    engine::Audio::shared().playEffect("sound/sfx_click.wav");
    engine::Node* row = sender;
    // The button may lie at any depth inside the row, so the loop climbs until it meets the list
    // node. If it runs out of parents, the label stays as it is.
    while (row && !dynamic_cast<YKListNode*>(row))
        row = row->parent();
    if (row)
        m_pLabelNews->setText(fmt::format("{}已奉召来到帐前", kRetainers[row->tag()].name));
}

void KitRoster::showFormation()
{
    std::string manned;
    std::size_t place = 0;
    for (const auto& child : m_pMenuFormation->children()) {
        const auto* slot = dynamic_cast<YKDroppableMenuItemImage*>(child.get());
        if (!slot || place >= std::size(kPlaces))
            continue;
        // A draggable slot counts as manned. With only the first and third slots draggable, the
        // text becomes 先锋、左翼. The place name is made a std::string because two character pointers
        // cannot be added.
        if (slot->getDraggable())
            manned += (manned.empty() ? "" : "、") + std::string(kPlaces[place]);
        // Only slots advance the place, so other children of the menu do not shift the names.
        // Slots after the fourth are skipped.
        ++place;
    }
    m_pLabelNews->setText(manned.empty() ? "尚未布阵" : fmt::format("已布阵：{}", manned));
}
