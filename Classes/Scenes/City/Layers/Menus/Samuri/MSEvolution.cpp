#include "Scenes/City/Layers/Menus/Samuri/MSEvolution.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Base/Log.h"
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
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"
#include "Scenes/City/Layers/Menus/Samuri/EvolutionRules.h"
#include "Scenes/City/Layers/Menus/Store/SamuriReveal.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"
#include "others/Actions/NodeFades.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSEvolution);

namespace {

constexpr int kTagSlotFirst = 1, kTagResultSlot = 3, kTagRowMenu = 4, kTagRowButton = 5, kTagSelected = 6;
constexpr int kTagSlotName = 7, kTagSlotLevel = 8, kTagSlotPicture = 9;
constexpr Place kPlaceAlert{1, 1};
constexpr Place kPlaceCatalogue{1, 1};
constexpr const char* kMergeEffect = "fx_merge_card";
constexpr const char* kCardEffect = "fx_get_card";
constexpr const char* kFailed = "进化失敗，請稍後再試";
constexpr float kCardAfter = 2.0f, kMaskAfter = 3.0f;
constexpr float kNameWidth = 120;

Node* contentOf(const Node& row)
{
    return sorted_list::contentOf(row);
}

Node* selectedMark(const Node& row)
{
    Node* content = contentOf(row);
    return content ? content->childByTag(kTagSelected) : nullptr;
}

} // namespace

void MSEvolution::bind(Binder& file)
{
    BIND_MEMBER(file, m_pEvolutionList);
    BIND_MEMBER(file, m_pLabelCoin);
    BIND_MEMBER(file, m_pResourceIcon);
    BIND_BUTTON(file, MSEvolution, onButtonEvolution);
    BIND_BUTTON(file, MSEvolution, onButtonSamuriInfo);
    BIND_BUTTON(file, MSEvolution, onButtonCloseForm);
}

void MSEvolution::onLoaded()
{
    _recipes = evolution::openRecipes(DatModule::sharedDatModule()->_comboTable,
                                      DatModuleUtil::getTimeDiffBetweenNowAndServerTime(0));
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get(), 0, 0);
    m_pEvolutionList->setKnobImage(nullptr);
    m_pEvolutionList->setIsClippingEnabled(true);
    if (_recipes.size() == 0)
        return;
    const Size rowSize = sorted_list::rowSizeOf(kRowFile, this);
    sorted_list::appendRows(*m_pEvolutionList, _recipes.size(), rowSize,
                            [this](YKListNode* row) { onListNodeCreate(row); });
}

const Value& MSEvolution::recipeOf(const Node& row) const
{
    return row.tag() < 0 ? Value::null() : _recipes[std::size_t(row.tag())];
}

void MSEvolution::showPrice(const Value& recipe)
{
    m_pLabelCoin->setText(recipe["cost"].getString());
    if (const std::string icon = store::currencyIcon(recipe["costtype"].getString()); !icon.empty())
        m_pResourceIcon->setFrameName(icon);
}

void MSEvolution::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    Node* content = sorted_list::readRowFile(kRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    const Value& recipe = recipeOf(*row);
    if (!getSelectedItem()) {
        if (Node* mark = content->childByTag(kTagSelected))
            mark->setVisible(true);
        showPrice(recipe);
    }
    setSamuriInfo(content->childByTag(kTagSlotFirst), recipe["texture1"].getString(), recipe["level1"].getString());
    setSamuriInfo(content->childByTag(kTagSlotFirst + 1), recipe["texture2"].getString(), recipe["level2"].getString());
    setSamuriInfo(content->childByTag(kTagResultSlot), recipe["resultunit1"].getString(), {});
    row->setUserObject(make<ItemId>(recipe["resultunit1"].getString()));
    Node* menu = content->childByTag(kTagRowMenu);
    if (auto* button = menu ? menu->childByTag<MenuItem>(kTagRowButton) : nullptr)
        button->setHandler("onEvolutionSelected", [this](Node* sender) { onEvolutionSelected(sender); });
}

void MSEvolution::setSamuriInfo(Node* slot, const std::string& templateId, const std::string& level)
{
    if (!slot)
        return;
    if (auto* picture = slot->childByTag<Sprite>(kTagSlotPicture))
        showPortrait(*picture, templateId, PortraitSize::Head);
    if (auto* name = slot->childByTag<Label>(kTagSlotName))
        fitName(*name, DatModuleUtil::localized(samuri::templateRow(templateId), "Name"), kNameWidth, kReadableNameScale);
    if (auto* label = slot->childByTag<Label>(kTagSlotLevel); label && !level.empty())
        label->setText(level);
}

Node* MSEvolution::getSelectedItem() const
{
    for (Node* row : sorted_list::rows(*m_pEvolutionList))
        if (Node* mark = selectedMark(*row); mark && mark->isVisible())
            return row;
    return nullptr;
}

void MSEvolution::onEvolutionSelected(Node* sender)
{
    // The button stands in the row's menu, in the row's content, in the row.
    Node* menu = sender ? sender->parent() : nullptr;
    Node* content = menu ? menu->parent() : nullptr;
    Node* tapped = content ? content->parent() : nullptr;
    if (!tapped)
        return;
    for (Node* row : sorted_list::rows(*m_pEvolutionList))
        if (Node* mark = selectedMark(*row))
            mark->setVisible(false);
    if (Node* mark = selectedMark(*tapped))
        mark->setVisible(true);
    showPrice(recipeOf(*tapped));
}

void MSEvolution::onButtonSamuriInfo()
{
    playClick();
    Node* row = getSelectedItem();
    if (!row)
        return;
    auto* sheet = readMenuAsLaidOut<MIllustrationInfo>(this);
    if (!sheet)
        return;
    addChild(sheet, kPlaceCatalogue.z, kPlaceCatalogue.tag);
    sheet->setSid(recipeOf(*row)["resultunit1"].getString());
}

void MSEvolution::onButtonEvolution()
{
    Node* row = getSelectedItem();
    if (!row)
        return;
    // The overlay stays through the success effects, so the menu keeps it itself.
    ask(this, &MSEvolution::onSamuraiEvolution, "samurai.samurai_evolution", {recipeOf(*row)["id"]},
        AskOptions{.overlay = false, .alertOnFailure = false, .handleFailure = true});
    _waiting = true;
    _overlay.show(this);
}

void MSEvolution::onSamuraiEvolution(const Reply& reply)
{
    if (!reply.succeeded()) {
        const long code = evolution::refusalCode(reply.response);
        const std::string text = code == 0 ? std::string(kFailed) : errorTextOr("sys_error" + std::to_string(code), reply.response);
        if (NUIAlert* alert = NUIAlert::createWithText(this, text, DatModuleUtil::getString("globe_accpect")))
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        _overlay.hide();
        _waiting = false;
        return;
    }
    SndModule::sharedSndModule()->playEffect("update");
    const float middle = Director::shared().windowSize().height / 2;
    if (Node* row = getSelectedItem())
        if (Node* content = contentOf(*row))
            for (int tag = kTagSlotFirst; tag <= kTagResultSlot; ++tag) {
                Node* slot = content->childByTag(tag);
                Node* picture = slot ? slot->childByTag(kTagSlotPicture) : nullptr;
                if (!picture)
                    continue;
                const Vec2 world = slot->convertToWorld(picture->position());
                const Vec2 at = _effects->convertToNode({world.x + picture->contentSize().width / 4, middle});
                _effects->playSwfAnim(kMergeEffect, at, NUIEffectsView::kBlendLighten, tag == kTagResultSlot ? "run" : "fx1",
                                      false, 1.0f, false, 0);
            }
    scheduleOnce("evolution.card", kCardAfter, [this] {
        showGetMergeCard();
        showSamuriCard();
    });
    scheduleOnce("evolution.mask", kMaskAfter, [this] { removeLoadingMask(); });
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    if (!_waiting)
        _overlay.hide();
    _waiting = false;
    _cardAfterSuccess = true;
}

void MSEvolution::showGetMergeCard()
{
    const Size window = Director::shared().windowSize();
    _effects->playSwfAnim(kCardEffect, _effects->convertToNode({window.width / 2, window.height / 2}),
                          NUIEffectsView::kBlendLighten, "run1", false, 1.0f, false, 0);
}

void MSEvolution::showSamuriCard()
{
    Node* row = getSelectedItem();
    if (!row)
        return;
    const std::string sid = recipeOf(*row)["resultunit1"].getString();
    const Value& templateRow = samuri::templateRow(sid);
    const reveal::Samuri samuri{sid,
                                DatModuleUtil::localized(templateRow, "Name"),
                                templateRow["Rare"].getString(),
                                templateRow["Led"].getString(),
                                templateRow["Pow"].getString(),
                                templateRow["Int"].getString(),
                                "sa" + sid + ".png"};
    logInfo("name:::{}", samuri.name);
    Node* card = reveal::readCard(this, samuri, false);
    if (!card)
        return;
    const Size window = Director::shared().windowSize();
    const Vec2 centre = convertToNode({window.width / 2, window.height / 2});
    if (_cardAfterSuccess) {
        reveal::showCard(*this, card, centre, 1.0f, 0.7f);
    } else {
        // Shown on its own, the card stays until the player taps it away.
        card->setPosition(centre);
        addChild(card, reveal::kCardTag, reveal::kCardTag);
        card->runAction(NodeFadeIn::actionWithDuration(0.3f));
        if (LoadingLayer* overlay = _overlay.show(this)) {
            Node* first = overlay->children().empty() ? nullptr : overlay->children().front().get();
            Node* inner = first && !first->children().empty() ? first->children().front().get() : nullptr;
            if (auto* button = dynamic_cast<MenuItem*>(inner))
                button->setHandler("onLoadingSelected", [this](Node* sender) { onLoadingSelected(sender); });
        }
    }
    _cardAfterSuccess = false;
}

void MSEvolution::hideSamuriCard(Node* card)
{
    if (card)
        card->removeFromParent();
}

void MSEvolution::onLoadingSelected(Node*)
{
    _overlay.hide();
    hideSamuriCard(childByTag(reveal::kCardTag));
}


void MSEvolution::removeLoadingMask()
{
    if (!_waiting)
        _overlay.hide();
    _waiting = false;
}

void MSEvolution::onButtonCloseForm()
{
    removeFromParent();
}

void MSEvolution::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    openMenuFile(former, "menu_samuri_list.ccbi", kPlaceMenu);
}
