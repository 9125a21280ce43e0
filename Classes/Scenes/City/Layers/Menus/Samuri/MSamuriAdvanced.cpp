#include "Scenes/City/Layers/Menus/Samuri/MSamuriAdvanced.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "UIExt/YKHList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSamuriAdvanced);

namespace {

enum CardTag { kTagBackground = 0, kTagName = 1, kTagInt = 2, kTagPow = 3, kTagLed = 4, kTagRarity = 5, kTagFrame = 6 };
constexpr int kTagRowMenu = 1, kTagRowButton = 2, kTagRowLabel = 3, kTagMarker = 4, kTagRowRarity = 26;
constexpr int kTagStar = 100;
constexpr int kMaxStars = 5;
/// The row of the promotion cards carries this in place of a samurai id.
constexpr const char* kCardRow = "0";
constexpr const char* kCardPicture = "wnjjl.png";
constexpr float kNameWidth = 180;

MenuItem* rowButton(Node& row)
{
    Node* menu = row.childByTag(kTagRowMenu);
    return menu ? menu->childByTag<MenuItem>(kTagRowButton) : nullptr;
}

std::string idOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

void setImage(MenuItem* button, Sprite* picture)
{
    if (auto* image = dynamic_cast<MenuItemImage*>(button); image && picture)
        image->setNormalImage(picture);
}

std::vector<RefPtr<Node>> rowsOf(const YKHList& list)
{
    std::vector<RefPtr<Node>> rows;
    if (Node* pane = list.getContentPane())
        for (const auto& row : pane->children())
            rows.emplace_back(row.get());
    return rows;
}

} // namespace

void MSamuriAdvanced::bind(Binder& file)
{
    BIND_MEMBER(file, m_pHListSamuri);
    BIND_MEMBER(file, m_pNodeLeft);
    BIND_MEMBER(file, m_pNodeRight);
    BIND_BUTTON(file, MSamuriAdvanced, onButtonCloseForm);
    BIND_BUTTON(file, MSamuriAdvanced, onButtonAdvanced);
}

void MSamuriAdvanced::onLoaded()
{
    m_pHListSamuri->setIsClippingEnabled(true);
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get());
}

void MSamuriAdvanced::onEnter()
{
    Layer::onEnter();
    revalidate();
}

void MSamuriAdvanced::onExit()
{
    Layer::onExit();
    // The roster comes back, whoever opened the menu; never while the town itself goes.
    if (!isLeavingWithParent(*this) && parent())
        openMenuFile(parent(), "menu_samuri_list.ccbi", kPlaceMenu, this);
}

const Value& MSamuriAdvanced::samuriPropertWithRare(const std::string& rarity)
{
    for (const Value& row : DatModule::sharedDatModule()->_promotionTable["promotionBase"]["base"].getArray())
        if (row["rare"].getString() == rarity)
            return row;
    static const Value none;
    return none;
}

Value MSamuriAdvanced::samuriPropertWithStar(const std::string& templateId, int stars)
{
    const Value& row = samuri::templateRow(templateId);
    Value result;
    for (const char* stat : {"Pow", "Led", "Int"})
        result.member(stat) = row[stat].getString();
    const Value& promotion = stars > 0 ? samuriPropertWithRare(row["Rare"].getString()) : Value::null();
    if (!promotion.isObject())
        return result;
    for (const char* stat : {"Pow", "Led", "Int"}) {
        int value = DatModuleUtil::intOf(row[stat]);
        for (int star = 1; star <= stars; ++star)
            value += DatModuleUtil::intOf(promotion["star" + std::to_string(star)][stat]);
        result.member(stat) = std::to_string(value);
    }
    return result;
}

void MSamuriAdvanced::setSamuriInfo(Node* card, const std::string& templateId, int stars)
{
    if (!card)
        return;
    const Value& row = samuri::templateRow(templateId);
    if (auto* name = card->childByTag<Label>(kTagName))
        fitName(*name, DatModuleUtil::localized(row, "Name"), kNameWidth, kReadableNameScale);
    stars = std::min(stars, kMaxStars);
    const Value stats = samuriPropertWithStar(templateId, stars);
    if (auto* label = card->childByTag<Label>(kTagLed))
        label->setText(stats["Led"].getString());
    if (auto* label = card->childByTag<Label>(kTagPow))
        label->setText(stats["Pow"].getString());
    if (auto* label = card->childByTag<Label>(kTagInt))
        label->setText(stats["Int"].getString());
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = row["Rare"].getString();
    if (auto* background = card->childByTag<Sprite>(kTagBackground))
        background->setFrameName(samuri::sheetBackgroundFrame(rarity));
    if (auto* badge = card->childByTag<Sprite>(kTagRarity))
        badge->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));
    Node* frame = card->childByTag(kTagFrame);
    auto* picture = frame ? frame->childByTag<Sprite>(0) : nullptr;
    if (!picture)
        return;
    showPortrait(*picture, templateId, PortraitSize::Full);
    picture->removeChildByTag(kTagStar);
    if (stars > 0)
        if (Sprite* star = Sprite::createWithFrameName(samuri::bigStarFrame(stars))) {
            star->setPosition({picture->contentSize().width / 2, picture->contentSize().height / 2});
            picture->addChild(star, 0, kTagStar);
        }
}

void MSamuriAdvanced::revalidateSamuriList(const std::string& templateId, const std::string& target)
{
    m_pHListSamuri->clear();
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    std::int64_t cards = 0;
    const DatModule& data = *DatModule::sharedDatModule();
    for (const auto& [itemUid, item] : playerState()["item"].getObject()) {
        const Value& row = DatModuleUtil::tableRow(data._itemTable, item["iid"].getString());
        if (row["type"].getString() == "8" && row["equip"]["subtype"].getString() == "14") {
            cards += item["num"].getInt64();
            _cardUid = itemUid;
        }
    }
    const auto addRow = [this](const std::string& id, Sprite* picture, const std::string& label) -> Node* {
        Node* entry = sorted_list::readRowFile(kRowFile, this);
        if (!entry)
            return nullptr;
        if (MenuItem* button = rowButton(*entry)) {
            setImage(button, picture);
            button->setUserObject(make<ItemId>(id));
            button->setHandler("onButtonSelected", [this](Node* sender) { onButtonSelected(sender); });
        }
        if (auto* text = entry->childByTag<Label>(kTagRowLabel))
            text->setText(label);
        m_pHListSamuri->appendChild(entry);
        return entry;
    };
    if (cards > 0) {
        const std::string picture = getUpdatedOrPackagedPath(kCardPicture);
        addRow(kCardRow, picture.empty() ? nullptr : Sprite::create(picture), std::to_string(cards));
    }
    for (const std::string& uid : samuri::ownedIds(playerState())) {
        if (!samuri::isAdvancementMaterial(playerState(), uid, target))
            continue;
        const Value& entry = samuri::record(uid);
        if (entry["sid"].getString() != templateId)
            continue;
        Sprite* head = portraitSprite(templateId, PortraitSize::Head);
        Node* row = addRow(uid, head ? head : Sprite::create("missing-texture.png"),
                           "Lv." + std::to_string(entry["lv"].getInt64()));
        if (!row)
            continue;
        if (const std::int64_t stars = entry["promotion"].getInt64(); stars > 0) {
            SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
            if (Sprite* star = Sprite::createWithFrameName(samuri::smallStarFrame(int(stars)))) {
                star->setPosition(row->localBounds().center());
                row->addChild(star, 100);
            }
        }
        if (auto* frame = row->childByTag<Sprite>(kTagRowRarity)) {
            frame->setFrameName(samuri::listFrame(samuri::rarityOf(templateId), data.getPostfix()));
            frame->setVisible(true);
        }
    }
}

void MSamuriAdvanced::revalidate()
{
    const Value& entry = samuri::record(_uid);
    const std::string& templateId = entry["sid"].getString();
    const int stars = int(entry["promotion"].getInt64());
    setSamuriInfo(m_pNodeLeft.get(), templateId, stars);
    setSamuriInfo(m_pNodeRight.get(), templateId, stars + 1);
    revalidateSamuriList(templateId, _uid);
}

void MSamuriAdvanced::onButtonSelected(Node* sender)
{
    playClick();
    for (const RefPtr<Node>& row : rowsOf(*m_pHListSamuri))
        row->removeChildByTag(kTagMarker);
    Node* row = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    if (!row)
        return;
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    if (Sprite* marker = Sprite::createWithFrameName("ui__daily_bonus__selected" +
                                                     DatModule::sharedDatModule()->getPostfix() + ".png")) {
        marker->setPosition(row->localBounds().center());
        row->addChild(marker, 0, kTagMarker);
    }
}

void MSamuriAdvanced::onButtonAdvanced()
{
    playClick();
    Node* marked = nullptr;
    for (const RefPtr<Node>& row : rowsOf(*m_pHListSamuri))
        if (!marked && row->childByTag(kTagMarker))
            marked = row.get();
    if (!marked)
        return;
    const std::string material = idOf(rowButton(*marked));
    const AskOptions options{.overlay = false, .alertOnFailure = false, .handleFailure = true};
    if (material == kCardRow) {
        Value target;
        target.member("samurai_uuid") = _uid;
        ask(this, &MSamuriAdvanced::onSamuriAdvanceHttpCompleted, "backpack.use_item", {Value(_cardUid), target}, options);
    } else {
        ask(this, &MSamuriAdvanced::onSamuriAdvanceHttpCompleted, "samurai.advance", {Value(_uid), Value(material)},
            options);
    }
    // The overlay stays through the effects, so the menu keeps it itself.
    _overlay.show(this);
}

void MSamuriAdvanced::onSamuriAdvanceHttpCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(parent(), errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceSheet.z, kPlaceSheet.tag);
        _overlay.hide();
        return;
    }
    const std::vector<RefPtr<Node>> rows = rowsOf(*m_pHListSamuri);
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index]->childByTag(kTagMarker)) {
            const float width = rows[index]->contentSize().width;
            // The list and the cards stand in the menu's window; the effects play over the menu.
            const Vec2 over = pick_grid::inEffects(
                *_effects, m_pHListSamuri->parent(),
                {m_pHListSamuri->position().x + (float(index) + 0.5f) * width,
                 m_pHListSamuri->position().y + m_pHListSamuri->contentSize().height / 2});
            _effects->playSwfAnim("fx_merge_card", over, NUIEffectsView::kBlendLighten, "fx1", false, 1.0f,
                                  false, 0);
            break;
        }
    if (Node* left = m_pNodeLeft->childByTag(kTagBackground))
        _effects->playSwfAnim("fx_merge_card",
                              pick_grid::inEffects(*_effects, m_pNodeLeft.get(), left->position()),
                              NUIEffectsView::kBlendLighten, "run", false, 1.0f, false, 0);
    pick_grid::afterSuccess(*this, [this] { removeLoadingMask(); });
}

void MSamuriAdvanced::removeLoadingMask()
{
    revalidate();
    _overlay.hide();
}

void MSamuriAdvanced::onButtonCloseForm()
{
    closeMenu(this);
}
