/*
 * Shows the owned marks in rows of identical ones and lets one row at a time be worshipped,
 * smelted or inspected. The groups are made once on loading, and a row's tag is its index into
 * them, so the button handlers go from row to tag to group. The chosen row is not stored anywhere:
 * it is the row whose frame child is visible, and getSelectedItem looks for it on each call.
 * Opening the furnace closes the list, while the detail sheet opens over it. Leaving can lead back
 * to the compose menu, which onExit decides.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkList.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkInfo.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkSmelt.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MFamilyMarkList);

namespace {

constexpr const char* kAscendingKey = "familylist.ascending";
constexpr const char* kOrderKey = "familylist.order";
// These numbers are written to the settings, so changing them would give a saved order another
// meaning.
constexpr int kOrderLevel = 0;
constexpr int kOrderDefault = 1;
/// The worship's overlay covers the list.
constexpr Place kPlaceServeLoading{1, 1000};

// A null node is skipped, so callers can pass a child or member that the layout does not hold.
void show(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

// With nothing saved, the list starts descending in the default order.
MFamilyMarkList::MFamilyMarkList()
{
    const Settings& settings = Settings::shared();
    _listAscending = settings.getBool(kAscendingKey, false);
    _listOrder = settings.getInt(kOrderKey, kOrderDefault);
}

// The order is saved only here, when the list goes, and not at each press.
MFamilyMarkList::~MFamilyMarkList()
{
    Settings& settings = Settings::shared();
    settings.setBool(kAscendingKey, _listAscending);
    settings.setInt(kOrderKey, _listOrder);
    settings.flush();
}

void MFamilyMarkList::bind(Binder& file)
{
    BIND_MEMBER(file, m_pFamilyList);
    BIND_MEMBER(file, m_pSpriteAscending);
    BIND_MEMBER(file, m_pSpriteDescending);
    BIND_MEMBER(file, m_pSpriteOrderLevel);
    BIND_MEMBER(file, m_pSpriteOrderRare);
    BIND_MEMBER(file, m_pSpriteOrderDefault);
    BIND_MEMBER(file, m_pMenuItemInfo);
    BIND_MEMBER(file, m_pMenuItemServe);
    BIND_MEMBER(file, m_pMenuItemSmelt);
    BIND_MEMBER(file, m_pLabelEffect);
    file.button("onButtonCloseForm", [this](Node*) { closeMenu(this); });
    BIND_BUTTON(file, MFamilyMarkList, onButtonMarkInfo);
    BIND_BUTTON(file, MFamilyMarkList, onButtonServe);
    BIND_BUTTON(file, MFamilyMarkList, onButtonSmelt);
    // Each of these buttons changes one half of the order and passes the other half on as it
    // stands.
    file.button("onButtonAscending", [this](Node*) { setOrder(true, _listOrder); });
    file.button("onButtonDescending", [this](Node*) { setOrder(false, _listOrder); });
    file.button("onButtonOrderLevel", [this](Node*) { setOrder(_listAscending, kOrderLevel); });
    file.button("onButtonOrderDefault", [this](Node*) { setOrder(_listAscending, kOrderDefault); });
}

void MFamilyMarkList::onLoaded()
{
    if (!m_pFamilyList)
        return;
    m_pFamilyList->setIsClippingEnabled(true);
    m_pFamilyList->setKnobImage(nullptr);
    // The groups must be in place before rows are appended, because onListNodeCreate reads them by
    // the row's tag. Nothing here regroups them later, so tags stay valid as indexes while the
    // list lives.
    _markGroups = familymark::groupMarks(familymark::ownedMarks(), familymark::worshippedMark(), false);
    sorted_list::appendRows(*m_pFamilyList, _markGroups.size(), sorted_list::rowSizeOf(kRowFile, this),
                            [this](YKListNode* row) { onListNodeCreate(row); });
}

void MFamilyMarkList::onEnter()
{
    NUIForm::onEnter();
    revalidate();
    showEffect();
}

// A list that came from the compose menu opens it again, unless it leaves together with its
// parent, which would then be no place to open a menu on.
void MFamilyMarkList::onExit()
{
    if (familymark::cameFromCompose(*this) && !isLeavingWithParent(*this))
        familymark::openCompose(parent(), kPlaceSheet);
    NUIForm::onExit();
}

void MFamilyMarkList::revalidate()
{
    show(m_pSpriteAscending, _listAscending);
    show(m_pSpriteDescending, !_listAscending);
    show(m_pSpriteOrderLevel, _listOrder == kOrderLevel);
    show(m_pSpriteOrderDefault, _listOrder == kOrderDefault);
    // Info and serve need a chosen row; enableFor is what turns them on again.
    if (m_pMenuItemInfo)
        m_pMenuItemInfo->setEnabled(false);
    if (m_pMenuItemServe)
        m_pMenuItemServe->setEnabled(false);
}

// Pressing the order already in force does nothing, not even the click sound.
void MFamilyMarkList::setOrder(bool ascending, int order)
{
    if (ascending == _listAscending && order == _listOrder)
        return;
    playClick();
    _listAscending = ascending;
    _listOrder = order;
    revalidate();
}

void MFamilyMarkList::showEffect()
{
    if (!m_pLabelEffect)
        return;
    const std::string& worshipped = familymark::worshippedMark();
    const Value& record = familymark::ownedMarks()[worshipped];
    // With no worshipped mark, or an id that has no owned record, the label is blanked and the
    // record is not read further.
    if (worshipped.empty() || !record.isObject()) {
        m_pLabelEffect->setText("");
        return;
    }
    const std::string& markId = record["family_mark_id"].getString();
    const int level = record["level"].getInt();
    std::string effect, skill1Name, skill1Desc, skill2Name, skill2Desc;
    DatModuleUtil::getMarkEffects(markId, unsigned(level), effect, skill1Name, skill1Desc, skill2Name,
                                  skill2Desc);
    bool first = false, second = false, third = false;
    DatModuleUtil::getMarkStatus(markId, first, second, third);
    std::string text = effect;
    if (first)
        text += "\n" + skill1Desc;
    // The second skill needs both flags: with first and second set but third not, the text is the
    // effect and the first skill alone.
    if (second && third)
        text += "\n" + skill2Desc;
    // The opacity is zeroed before the text changes, so that the new text fades in over 0.2
    // seconds instead of flashing up first.
    m_pLabelEffect->setOpacity(0);
    m_pLabelEffect->setText(text);
    m_pLabelEffect->runAction(FadeIn::create(0.2f));
}

// Fills one row from the group its tag points at. Old children are dropped first, so building the
// same row again does not stack two contents.
void MFamilyMarkList::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    Node* content = sorted_list::readRowFile(kRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    const Value& group = _markGroups[row->tag()];
    const std::string& markId = group["family_mark_id"].getString();
    const int level = group["level"].getInt();
    const std::int64_t exp = group["exp"].getInt64();
    const Value& mark = familymark::markRow(markId);
    // While no row is chosen, the row being built becomes the chosen one. This gives the list a
    // selection without a press.
    if (!getSelectedItem()) {
        show(content->childByTag(kTagFrame), true);
        enableFor(row->tag());
    }
    familymark::setText(content->childByTag(kTagName), DatModuleUtil::localized(mark, "name"));
    familymark::setText(content->childByTag(kTagName1), DatModuleUtil::localized(mark, "name1"));
    familymark::EffectLabels labels;
    labels.skill2Name = content->childByTag(kTagSkillName);
    labels.skill2Desc = content->childByTag(kTagSkillDesc);
    familymark::showEffects(labels, markId, level);
    familymark::setText(content->childByTag(kTagCount), std::to_string(group["sid"].size()));
    familymark::setText(content->childByTag(kTagLevel), std::to_string(level));
    if (auto* bar = content->childByTag<Sprite>(kTagBar)) {
        bar->setVisible(false);
        familymark::showBar(content->childByTag(kTagBarHolder), bar,
                            familymark::barPercent(familymark::levelEnds(), level, exp));
    }
    familymark::showMarkPicture(content->childByTag<Sprite>(kTagIcon), markId, level);
    // The first id stands for the whole row here, as it does when serving and smelting.
    show(content->childByTag(kTagServed), group["sid"][0].getString() == familymark::worshippedMark());
    if (Node* menu = content->childByTag(kTagRowMenu))
        if (auto* item = menu->childByTag<MenuItem>(0))
            item->setHandler("onMarkSelected", [this](Node* sender) { onMarkSelected(sender); });
}

// Serving is refused for a group that already holds the worshipped mark. Info is open to any
// chosen row.
void MFamilyMarkList::enableFor(int group)
{
    if (m_pMenuItemInfo)
        m_pMenuItemInfo->setEnabled(true);
    if (m_pMenuItemServe)
        m_pMenuItemServe->setEnabled(
            !familymark::groupHolds(_markGroups[group], familymark::worshippedMark()));
}

Node* MFamilyMarkList::getSelectedItem() const
{
    return m_pFamilyList ? sorted_list::selectedRow(*m_pFamilyList, kTagFrame) : nullptr;
}

void MFamilyMarkList::onMarkSelected(Node* sender)
{
    // The sender is the item inside the row's menu, so the climb is item, menu, content, row. The
    // frame hangs on the content, the group index on the row.
    Node* content = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    Node* row = content ? content->parent() : nullptr;
    if (!row || !m_pFamilyList)
        return;
    playClick();
    // All frames are hidden before one is shown, because getSelectedItem relies on at most one
    // being visible. Rows without built content are passed over.
    for (Node* each : sorted_list::rows(*m_pFamilyList))
        if (Node* built = sorted_list::contentOf(*each))
            show(built->childByTag(kTagFrame), false);
    show(content->childByTag(kTagFrame), true);
    enableFor(row->tag());
}

// Marks in a row are identical, so the first id is sent for worship. The ask is set to hand
// failures to onSetServe, which words its own alert.
void MFamilyMarkList::onButtonServe()
{
    playClick();
    Node* row = getSelectedItem();
    if (!row)
        return;
    AskOptions options;
    options.overlayZ = kPlaceServeLoading.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFamilyMarkList::onSetServe, "family.family_mark_worship", {_markGroups[row->tag()]["sid"][0]},
        options);
}

// Success closes the list rather than redrawing it, so the served badges and the effect text are
// read afresh at the next opening. A failure leaves the list and its selection in place.
void MFamilyMarkList::onSetServe(const Reply& reply)
{
    if (reply.succeeded()) {
        closeMenu(this, false);
        return;
    }
    showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu);
}

void MFamilyMarkList::onButtonSmelt()
{
    playClick();
    if (familymark::holdsNothing()) {
        showAlertOn(parent(), DatModuleUtil::getString("family_title002"), kPlaceSheet);
        return;
    }
    Node* row = getSelectedItem();
    Node* hud = parent();
    if (!row || !hud)
        return;
    auto* smelt = readMenu<MFamilyMarkSmelt>(hud);
    if (!smelt)
        return;
    // The mark is set before the furnace is shown, so it enters already filled.
    smelt->setUUID(_markGroups[row->tag()]["sid"][0].getString());
    showMenu(hud, smelt, kPlaceSheet);
    // The compose origin is dropped before closing; otherwise onExit would open the compose menu
    // on top of the furnace.
    familymark::forgetCompose(*this);
    closeMenu(this, false);
}

void MFamilyMarkList::onButtonMarkInfo()
{
    playClick();
    Node* row = getSelectedItem();
    Node* hud = parent();
    if (!row || !hud)
        return;
    auto* info = readMenu<MFamilyMarkInfo>(hud);
    if (!info)
        return;
    // The list stays open here and hands itself over, since the sheet hides it while showing.
    showMenu(hud, info, kPlaceSheet);
    info->showGroups(this, row->tag(), _markGroups);
}
