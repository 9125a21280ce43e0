#include "Scenes/City/Layers/Menus/Samuri/MSamuriExpCard.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Vassal/MVassalList.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSamuriExpCard);

namespace {

constexpr int kTagPicked = 2, kTagSlotMenu = 4, kTagSlotButton = 5, kTagSlotCount = 6, kTagRarity = 26;
constexpr int kTagEntryMenu = 1, kTagEntryButton = 2, kTagEntryLevel = 3;
constexpr Place kPlaceAlert{1, 1};
constexpr const char* kEffect = "fx_merge_card";
/// The item type of an experience card.
constexpr const char* kExpCardType = "7";
constexpr float kNameWidth = 200;

Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

std::string idOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

const Value& templateOfItem(const std::string& itemUid)
{
    return DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_itemTable["base"]["base"],
                                       state()["item"][itemUid]["iid"].getString());
}

MenuItem* entryButton(Node& entry)
{
    Node* menu = entry.childByTag(kTagEntryMenu);
    return menu ? menu->childByTag<MenuItem>(kTagEntryButton) : nullptr;
}

/// The card's icon on the button and its rarity frame beside it.
void showCard(MenuItem* button, Node& holder, const Value& row)
{
    if (auto* image = dynamic_cast<MenuItemImage*>(button)) {
        const std::string file = fileNameForId("item/", row["image"]["imageicon"].getString());
        Sprite* icon = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file));
        if (!icon)
            icon = Sprite::create("missing-texture.png");
        if (icon)
            image->setNormalImage(icon);
    }
    if (auto* frame = holder.childByTag<Sprite>(kTagRarity)) {
        SpriteFrameCache::shared().addSheet(samuri::kListFrames);
        frame->setFrameName(samuri::listFrame(row["equip"]["rare"].getString(), DatModule::sharedDatModule()->getPostfix()));
        frame->setVisible(true);
    }
}

} // namespace

void MSamuriExpCard::bind(Binder& file)
{
    file.member("m_pVListSamuri", m_pVListSamuri);
    file.member("m_pLayerPicClipping", m_pLayerPicClipping);
    file.member("m_pLabelDefence", m_pLabelDefence);
    file.member("m_pLabelName", m_pLabelName);
    file.member("m_pLabelExp", m_pLabelExp);
    file.member("m_pLabelLevelNext", m_pLabelLevelNext);
    file.member("m_pSpriteRare", m_pSpriteRare);
    file.member("m_pLabelPower", m_pLabelPower);
    file.member("m_pSpriteHeadIconCurr", m_pSpriteHeadIconCurr);
    file.member("m_pHListSamuri", m_pHListSamuri);
    file.member("m_pSpritePic", m_pSpritePic);
    file.member("m_pLabelNameCurr", m_pLabelNameCurr);
    file.member("m_pLabelLevelCurr", m_pLabelLevelCurr);
    file.member("m_pLabelName2", m_pLabelName2);
    file.member("m_pSpriteRareBg", m_pSpriteRareBg);
    file.member("m_pLabelIntelligent", m_pLabelIntelligent);
    file.button("onDoNothing", &MSamuriExpCard::onDoNothing);
    file.button("onButtonCloseForm", &MSamuriExpCard::onButtonCloseForm);
    file.button("onButtonConfirm", &MSamuriExpCard::onButtonConfirm);
    file.button("onOneButton", &MSamuriExpCard::onOneButton);
}

void MSamuriExpCard::onLoaded()
{
    m_pLayerPicClipping->setIsClippingEnabled(true);
    m_pHListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setKnobImage(nullptr);
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get(), 0, 0);
}

void MSamuriExpCard::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    // Back to the chooser, still choosing for experience cards.
    if (auto* chooser = readMenu<MVassalList>(former)) {
        chooser->setUserObject(make<ItemId>(MVassalList::kExpCardMode));
        showMenu(former, chooser);
    }
}

void MSamuriExpCard::setMergingSamuri(const std::string& uid)
{
    _uid = uid;
    const Value& entry = samuri::record(uid);
    const std::string& templateId = entry["sid"].getString();
    const Value& templateRow = samuri::templateRow(templateId);
    fitName(*m_pLabelName, DatModuleUtil::localized(templateRow, "Name"), kNameWidth, kReadableNameScale);
    m_pLabelDefence->setText(std::to_string(entry["led"].getInt64()));
    m_pLabelPower->setText(std::to_string(entry["pow"].getInt64()));
    m_pLabelIntelligent->setText(std::to_string(entry["int"].getInt64()));
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = templateRow["Rare"].getString();
    m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));
    showPortrait(*m_pSpritePic, templateId, PortraitSize::Full);
    revalidateSamuriList();
    revalidateMergingResult();
}

std::vector<std::string> MSamuriExpCard::cards() const
{
    std::vector<std::string> ids;
    const Value& items = state()["item"];
    if (!items.isObject())
        return ids;
    for (const auto& [uid, item] : items.getObject())
        if (item.isObject() && templateOfItem(uid)["type"].getString() == kExpCardType)
            ids.push_back(uid);
    return ids;
}

void MSamuriExpCard::revalidateSamuriList()
{
    const Size rowSize = sorted_list::rowSizeOf(kRowFile, this);
    pick_grid::fillRows(*m_pVListSamuri, cards(), rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
}

void MSamuriExpCard::onListNodeCreate(YKListNode* row)
{
    Node* content = sorted_list::readRowFile(kRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    const std::vector<std::string> picked = pick_grid::stripIds(*m_pHListSamuri, entryButton);
    for (int index = 0; index < pick_grid::kSlotsPerRow; ++index) {
        Node* slot = content->childByTag(index);
        if (!slot)
            continue;
        const std::string itemUid = pick_grid::slotId(*row, index);
        const Value& item = state()["item"][itemUid];
        slot->setVisible(!itemUid.empty() && item.isObject());
        if (!slot->isVisible())
            continue;
        Node* menu = slot->childByTag(kTagSlotMenu);
        auto* button = menu ? menu->childByTag<MenuItem>(kTagSlotButton) : nullptr;
        showCard(button, *slot, templateOfItem(itemUid));
        if (button) {
            button->setUserObject(make<ItemId>(itemUid));
            button->setHandler("onButtonSelected", [this](Node* sender) { onButtonSelected(sender); });
        }
        if (auto* count = slot->childByTag<Label>(kTagSlotCount))
            count->setText(std::to_string(item["num"].getInt64()));
        if (Node* mark = slot->childByTag(kTagPicked))
            mark->setVisible(std::ranges::count(picked, itemUid) > 0);
    }
}

void MSamuriExpCard::onButtonSelected(Node* sender)
{
    Node* slot = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    const std::string itemUid = idOf(sender);
    if (!slot || itemUid.empty())
        return;
    Node* mark = slot->childByTag(kTagPicked);
    if (mark && mark->isVisible())
        return removeMergingSamuri(itemUid);
    if (mark)
        mark->setVisible(true);
    Node* entry = sorted_list::readRowFile(kEntryFile, this);
    if (!entry)
        return;
    if (auto* level = entry->childByTag<Label>(kTagEntryLevel))
        level->setText("Lv." + std::to_string(state()["item"][itemUid]["lv"].getInt64()));
    MenuItem* button = entryButton(*entry);
    showCard(button, *entry, templateOfItem(itemUid));
    if (button) {
        button->setUserObject(make<ItemId>(itemUid));
        button->setHandler("onButtonRemoved", [this](Node* pressed) { onButtonRemoved(pressed); });
    }
    pick_grid::pushFront(*m_pHListSamuri, entry);
    revalidateMergingResult();
}

void MSamuriExpCard::onButtonRemoved(Node* sender)
{
    if (const std::string itemUid = idOf(sender); !itemUid.empty())
        removeMergingSamuri(itemUid);
}

void MSamuriExpCard::removeMergingSamuri(const std::string& itemUid)
{
    pick_grid::removeFromStrip(*m_pHListSamuri, itemUid, entryButton);
    bool found = false;
    for (Node* row : sorted_list::rows(*m_pVListSamuri)) {
        Node* content = sorted_list::contentOf(*row);
        for (int index = 0; content && !found && index < pick_grid::kSlotsPerRow; ++index) {
            if (pick_grid::slotId(*row, index) != itemUid)
                continue;
            Node* slot = content->childByTag(index);
            Node* menu = slot ? slot->childByTag(kTagSlotMenu) : nullptr;
            if (auto* button = menu ? menu->childByTag<MenuItem>(kTagSlotButton) : nullptr)
                button->setEnabled(true);
            if (Node* mark = slot ? slot->childByTag(kTagPicked) : nullptr)
                mark->setVisible(false);
            found = true;
        }
        if (found)
            break;
    }
    revalidateMergingResult();
    pick_grid::rewindStrip(*m_pHListSamuri);
}

void MSamuriExpCard::revalidateMergingResult()
{
    long sum = 0;
    for (const std::string& itemUid : pick_grid::stripIds(*m_pHListSamuri, entryButton))
        sum += DatModuleUtil::intOf(templateOfItem(itemUid)["exchange"]);
    m_pLabelExp->setText(std::to_string(sum));
    const Value& entry = samuri::record(_uid);
    const int reached = DatModuleUtil::getLevelByExp(entry["sid"].getString(), int(entry["exp"].getInt64() + sum));
    m_pLabelLevelNext->setText("Lv." + std::to_string(entry["lv"].getInt64()) + ">Lv." + std::to_string(reached));
    fitName(*m_pLabelName2, DatModuleUtil::localized(samuri::templateRow(entry["sid"].getString()), "Name"), kNameWidth,
            kReadableNameScale);
}

void MSamuriExpCard::onButtonConfirm()
{
    const std::vector<std::string> picked = pick_grid::stripIds(*m_pHListSamuri, entryButton);
    if (!picked.empty())
        send(picked, false);
}

void MSamuriExpCard::onOneButton()
{
    const std::vector<std::string> owned = cards();
    if (!owned.empty())
        send(owned, true);
}

void MSamuriExpCard::send(const std::vector<std::string>& picked, bool all)
{
    // The overlay stays through the success effects, so the menu keeps it itself.
    AskOptions options{.overlay = false, .alertOnFailure = false, .handleFailure = true};
    ask(this, all ? &MSamuriExpCard::onOneSamuraiExpCardHttpComplete : &MSamuriExpCard::onSamuraiExpCardHttpComplete,
        "backpack.use_expcard", {pick_grid::materials(picked), Value(_uid)}, options);
    _waiting = true;
    removeOverlay();
    if (LoadingLayer* overlay = LoadingLayer::read(this)) {
        addChild(overlay, kTagLoading, kTagLoading);
        _overlay = overlay;
    }
}

void MSamuriExpCard::onSamuraiExpCardHttpComplete(const Reply& reply)
{
    if (reply.succeeded())
        return succeeded(false);
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
            DatModuleUtil::getString("globe_accpect")))
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
    removeOverlay();
    _waiting = false;
}

void MSamuriExpCard::onOneSamuraiExpCardHttpComplete(const Reply& reply)
{
    if (reply.succeeded())
        return succeeded(true);
    onSamuraiExpCardHttpComplete(reply);
}

void MSamuriExpCard::succeeded(bool all)
{
    SndModule::sharedSndModule()->playEffect("update");
    if (all) {
        const float scale = Director::shared().contentScale();
        _effects->playSwfAnim(kEffect, {240 / scale, 100 / scale}, NUIEffectsView::kBlendLighten, "fx5", false, 1.0f,
                              false, 0);
    } else if (Node* pane = m_pHListSamuri->getContentPane()) {
        const Vec2 strip = m_pHListSamuri->position();
        const Size size = m_pHListSamuri->contentSize();
        for (std::size_t position = 0; position < 2 && position < pane->children().size(); ++position) {
            const float width = pane->children()[position]->contentSize().width;
            _effects->playSwfAnim(kEffect, {strip.x + (float(position) + 0.5f) * width, strip.y + size.height / 2},
                                  NUIEffectsView::kBlendLighten, "fx" + std::to_string(position + 1), false, 1.0f,
                                  false, 0);
        }
    }
    _effects->playSwfAnim(kEffect, m_pSpriteRareBg->position(), NUIEffectsView::kBlendLighten, "run", false, 1.0f,
                          false, 0);
    // The overlay stays while the effects play; the state has taken the reply already.
    pick_grid::afterSuccess(*this, [this] { removeLoadingMask(); });
}

void MSamuriExpCard::removeOverlay()
{
    if (Node* overlay = _overlay.get())
        overlay->removeFromParent();
    _overlay = nullptr;
}

void MSamuriExpCard::removeLoadingMask()
{
    removeOverlay();
    _waiting = false;
    m_pHListSamuri->clear();
    revalidateSamuriList();
    revalidateMergingResult();
}

void MSamuriExpCard::onButtonCloseForm()
{
    removeFromParent();
}
