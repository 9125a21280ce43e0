/*
 * Presents the first-purchase offer from two tables: the recharge row gives the text, the web link
 * and the id of a mission, and that mission's items fill the reward slots. Loading only settles
 * whether the link label shows; the text and the pictures are added when the menu enters the
 * scene. From there the player can close it, follow the link, or go on to the store, which takes
 * its place.
 */
#include "Scenes/City/Layers/Menus/Promotion/CMFirstPurchase.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/ItemGrid.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMFirstPurchase);

namespace {

const Value& offer()
{
    return DatModule::sharedDatModule()->_firstRechargeTable["base"]["base"];
}

} // namespace

void CMFirstPurchase::bind(Binder& file)
{
    BIND_MEMBER(file, _descLableBg);
    BIND_MEMBER(file, _rewardPanel);
    BIND_MEMBER(file, _mlinkLable);
    BIND_BUTTON(file, CMFirstPurchase, onButtonCloseView);
    BIND_BUTTON(file, CMFirstPurchase, onButtonLink);
    BIND_BUTTON(file, CMFirstPurchase, onButtonStore);
}

void CMFirstPurchase::onLoaded()
{
    if (_mlinkLable && offer()["weblink"].getString().empty())
        _mlinkLable->setVisible(false);
}

void CMFirstPurchase::onEnter()
{
    Layer::onEnter();
    if (_descLableBg) {
        const float height = _descLableBg->contentSize().height;
        Label* text = Label::create(DatModuleUtil::localized(offer(), "desc"),
                                    DatModule::sharedDatModule()->getTtfFontName(), 30, {0, height},
                                    HorizontalAlignment::Left, VerticalAlignment::Center);
        text->setAnchor({0, 1});
        // The text hangs by its top left corner from the top edge of the background. At a content
        // scale of 2 the left margin of 15 comes to 7.5.
        text->setPosition({15 / Director::shared().contentScale(), height});
        _descLableBg->addChild(text, 1, 1);
    }
    const Value& mission =
        DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_missionTable["base"]["base"],
                                    offer()["missionlink"].getString());
    // The slots' tags match the mission's keys, so the slot tagged 3 takes "item3". Without a
    // panel the loop ends at once.
    for (int n = 1; n <= 5 && _rewardPanel; ++n) {
        const Value& reward = mission["item" + std::to_string(n)];
        const std::string& id = reward["id"].getString();
        Node* slot = _rewardPanel->childByTag(n);
        // An empty id or "0" stands for no item, and the slot is left as the menu file drew it.
        if (!slot || id.empty() || id == "0")
            continue;
        const std::string& icon = itemgrid::itemTemplate(id)["image"]["imageicon"].getString();
        const std::string file = icon.empty() || icon == "0" ? "" : fileNameForId("item/", icon);
        if (Sprite* picture = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file))) {
            picture->setAnchor({0, 0});
            slot->addChild(picture, 1, 1);
        }
        if (auto* count = slot->childByTag<Label>(0)) {
            count->setText(reward["count"].getString());
            // The picture went in at order 1, so the count moves to 2 to stay in front of it.
            count->setZOrder(2);
        }
    }
}

void CMFirstPurchase::onButtonCloseView()
{
    closeMenu(this);
}

void CMFirstPurchase::onButtonLink()
{
    const std::string& link = offer()["weblink"].getString();
    if (DeviceModule::isWebLink(link))
        DeviceModule::openURL(link);
}

void CMFirstPurchase::onButtonStore()
{
    playClick();
    // Taken while this menu is still in the scene, because the store goes on the same parent. If
    // the parent or the store is missing, this menu simply stays open.
    Node* host = parent();
    CMStore* store = readMenu<CMStore>(this);
    if (!host || !store)
        return;
    // Set before the store is shown, so that it already knows its first tab when it enters the
    // scene.
    store->_initialTab = CMStore::kTabLottery;
    showMenu(host, store, kPlaceOnMenu);
    closeMenu(this, false);
}
