/*
 * Fills the login bonus menu once, on load, from the player's series_login_days and the gift and
 * item tables. The scene file's nodes are found by tag, and the day number is the tag in each
 * holder, so one loop serves the markers, labels and menu items alike. Closing hands control back
 * to the HUD's chain of entry popups.
 */
#include "Scenes/City/Layers/Menus/DailyBonus/CMDailyBonus.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/CityChain.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMDailyBonus);

namespace {

// A missing holder or day node is passed over, so a scene file without one still loads.
void setShown(Node* holder, int day, bool shown)
{
    if (Node* node = holder ? holder->childByTag(day) : nullptr)
        node->setVisible(shown);
}

void setText(Node* holder, int day, const std::string& text)
{
    if (auto* label = holder ? holder->childByTag<Label>(day) : nullptr)
        label->setText(text);
}

/// The item's rarity frame with its icon, both centred.
Sprite* itemPicture(const Value& item)
{
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    // The sheet is added before the lookups below, which search for its frames by name.
    frames.addSheet("ui/programmable.plist");
    // A rarity without a frame of its own falls back to the frame of rarity 0.
    SpriteFrame* rarity = frames.find("item___rare" + item["equip"]["rare"].getString() + ".png");
    auto* frame = make<Sprite>(rarity ? rarity : frames.frame("item___rare0.png"));
    const std::string& image = item["image"]["imageicon"].getString();
    // An image of "" or "0" means no icon, and the placeholder texture is used.
    const std::string path = image.empty() || image == "0" ? "" : upgradablePathForId("item/", image);
    if (Sprite* icon = Sprite::create(path.empty() ? "missing-texture.png" : path)) {
        icon->setPosition(frame->localBounds().center());
        frame->addChild(icon);
    }
    return frame;
}

} // namespace

void CMDailyBonus::bind(Binder& file)
{
    BIND_MEMBER(file, m_pMenu);
    BIND_MEMBER(file, m_pNodeSelected);
    BIND_MEMBER(file, m_pNodeNum);
    BIND_MEMBER(file, m_pNodeToday);
    BIND_MEMBER(file, m_pNodeLabel);
    BIND_MEMBER(file, m_pMenuItemConfirm);
    BIND_BUTTON(file, CMDailyBonus, onDoNothing);
    BIND_BUTTON(file, CMDailyBonus, onButtonCloseForm);
}

void CMDailyBonus::onLoaded()
{
    const DatModule& data = *DatModule::sharedDatModule();
    const int today = data._userDataServer["series_login_days"].getInt();
    for (int day = 1; day <= kDays; ++day) {
        // On day 3 of a series, days 1 and 2 are marked as past, 3 as today, and the items of 4
        // and 5 are disabled below. From day 6 on, all five count as past and none as today.
        setShown(m_pNodeSelected.get(), day, day < today);
        setShown(m_pNodeToday.get(), day, day == today);
        auto* item = m_pMenu ? m_pMenu->childByTag<MenuItem>(day) : nullptr;
        if (!item)
            continue;
        const Value& gift = DatModuleUtil::tableRow(data._giftDailyTable, std::to_string(day));
        const Value& row = DatModuleUtil::tableRow(data._itemTable, gift["itemid"].getString());
        setText(m_pNodeLabel.get(), day, DatModuleUtil::localized(row, "name"));
        setText(m_pNodeNum.get(), day, gift["count"].getString());
        Sprite* picture = itemPicture(row);
        picture->setPosition(item->localBounds().center());
        item->addChild(picture);
        item->setEnabled(today >= day);
    }
}

void CMDailyBonus::onButtonCloseForm()
{
    playClick();
    // Runs while the menu is still attached, because parent() must yield the HUD.
    continueCityChain(parent());
    closeMenu(this, false);
}
