#include "Scenes/City/Layers/Menus/Samuri/MSacrifice.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSacrifice);

namespace {

/// The strip entries over which a confirmed sacrifice plays its sparks.
constexpr std::size_t kConfirmEffects = 4;
constexpr const char* kStoreFile = "menu_store.ccbi";
constexpr const char* kRosterFile = "menu_samuri_list.ccbi";

/// The soul points that giving up one samurai of the template brings.
int soulsOf(const std::string& uid)
{
    return DatModuleUtil::intOf(samuri::templateRow(samuri::record(uid)["sid"].getString())["Exchange"]);
}

/// The mark of a slot picked for sacrifice; a nine-slice mark keeps its size.
void showSacrificeMark(Node& mark)
{
    const std::string frame = "ui_samuri_sacrifice_tip" + DatModule::sharedDatModule()->getPostfix() + ".png";
    if (auto* sprite = dynamic_cast<Sprite*>(&mark))
        sprite->setFrameName(frame);
    else if (auto* slice = dynamic_cast<NineSlice*>(&mark))
        if (SpriteFrame* picture = SpriteFrameCache::shared().frame(frame))
            slice->setFrame(picture);
    mark.setVisible(true);
}

} // namespace

void MSacrifice::bind(Binder& file)
{
    PickMenu::bind(file);
    BIND_MEMBER(file, m_pLabelSacrificeSore);
    BIND_MEMBER(file, m_pLabelSore);
    BIND_MEMBER(file, m_pMenuItemOne);
    BIND_MEMBER(file, m_pLabelOne);
    BIND_BUTTON(file, MSacrifice, onButtonConfirm);
    BIND_BUTTON(file, MSacrifice, onOneButton);
}

void MSacrifice::onLoaded()
{
    PickMenu::onLoaded();
    showSouls();
}

void MSacrifice::showSouls()
{
    m_pLabelSacrificeSore->setText(std::to_string(playerState()["user"]["sore"].getInt64()));
}

void MSacrifice::onEnter()
{
    Layer::onEnter();
    revalidateSamuriList();
    revalidateSacrificeResult();
}

void MSacrifice::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    if (_fromStore) {
        if (SceneFileHelper::exists(kStoreFile))
            openMenuFile(former, kStoreFile, kPlaceOnMenu);
    } else if (SceneFileHelper::exists(kRosterFile)) {
        openMenuFile(former, kRosterFile, kPlaceMenu);
    }
}

std::vector<std::string> MSacrifice::candidates() const
{
    std::vector<std::string> ids;
    for (const std::string& uid : samuri::ownedIds(playerState()))
        if (samuri::isFree(playerState(), uid))
            ids.push_back(uid);
    return ids;
}

void MSacrifice::revalidateSamuriList()
{
    const std::vector<std::string> ids = candidates();
    const Size rowSize = ids.empty() ? Size{} : sorted_list::rowSizeOf(pick_grid::kRowFile, this);
    pick_grid::fillRows(*m_pVListSamuri, ids, rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
}

void MSacrifice::onListNodeCreate(YKListNode* row)
{
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    samurai_picks::fillRow(*row, this, picked(), [this](Node* sender) { onButtonSelected(sender); });
    // A samurai still in the strip after the grid was built again keeps the sacrifice's own mark.
    if (Node* content = sorted_list::contentOf(*row))
        for (int index = 0; index < pick_grid::kSlotsPerRow; ++index)
            if (Node* slot = content->childByTag(index))
                if (Node* mark = pick_grid::pickedMark(*slot); mark && mark->isVisible())
                    showSacrificeMark(*mark);
}

Node* MSacrifice::stripEntry(const std::string& uid)
{
    return samurai_picks::stripEntry(uid, this, [this](Node* pressed) { onButtonRemoved(pressed); });
}

void MSacrifice::showPicked(Node& mark)
{
    showSacrificeMark(mark);
}

void MSacrifice::revalidateSacrificeResult()
{
    long total = 0;
    for (const std::string& uid : picked())
        total += soulsOf(uid);
    m_pLabelSore->setText(std::to_string(total));
}

void MSacrifice::onButtonConfirm()
{
    onButtonForceSacrifice(nullptr);
}

void MSacrifice::onButtonForceSacrifice(Node*)
{
    if (const std::vector<std::string> chosen = picked(); !chosen.empty())
        send(chosen, false);
}

void MSacrifice::onOneButton()
{
    const std::vector<std::string> chosen = samurai_picks::oneButtonPick(candidates(), picked());
    if (!chosen.empty())
        send(chosen, true);
}

void MSacrifice::send(const std::vector<std::string>& samurai, bool oneButton)
{
    sendUnderOverlay({{"samuraibase.samurai_sacrifice", {pick_grid::materials(samurai)},
                       [this, oneButton](const Reply& reply) {
                           oneButton ? onOneButtonSamuraiSacrifice(reply) : onSamuraiSacrifice(reply);
                       },
                       ownOverlay()}});
}

void MSacrifice::onSamuraiSacrifice(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, false) : failed(reply);
}

void MSacrifice::onOneButtonSamuraiSacrifice(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, true) : failed(reply);
}

void MSacrifice::succeeded(const Reply& reply, bool oneButton)
{
    const float scale = Director::shared().contentScale();
    const Vec2 strip = m_pHListSamuri->position();
    playSuccess(oneButton, kConfirmEffects,
                oneButton
                    ? Vec2{640 / scale, 360 / scale}
                    : pick_grid::inEffects(*_effects, m_pHListSamuri->parent(),
                                           {strip.x, strip.y + m_pHListSamuri->contentSize().height / 2}));
    showSouls();
    samurai_picks::forget(reply.request[1]);
}
