/*
 * Shows one family mark at a time and sends the request that merges its pieces into that mark.
 * setUUID fills the whole menu and records the row in _markIndex; entering, paging and revalidate
 * all end there, while the compose and level buttons read the row back through that index. A
 * compose runs from onButtonCompose through the request to onComposed, which plays the effects and
 * draws the mark again. Leaving for the list or the book opens that menu first and then closes
 * this one.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkCompose.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MFamilyMarkCompose);

namespace {

// Tags count per parent, so the two holders can share the value 1. Under m_pApartNode, child 0
// marks where the opening effect plays and children 1 to kPieces are the piece slots.
constexpr int kTagEffectStart = 0, kTagPieceHolder = 1, kTagPieceCount = 2, kTagIconHolder = 1;
constexpr int kButtonPriority = -128;
constexpr Color kAbsent{166, 166, 166};

const Value& pieces()
{
    return DatModule::sharedDatModule()->_userDataServer["family_piece"];
}

// The result is an item id that serves twice: as key into the held pieces and as key of the item's
// template. n runs from 1, so the fields read are "pic1" to "pic4".
std::string pieceOf(const Value& mark, int n)
{
    return mark["pic" + std::to_string(n)].getString();
}

void showButton(ControlButton* button, bool shown)
{
    if (!button)
        return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

} // namespace

void MFamilyMarkCompose::bind(Binder& file)
{
    BIND_MEMBER(file, m_pButtonCompose);
    BIND_MEMBER(file, m_pButtonPrevious);
    BIND_MEMBER(file, m_pButtonNext);
    BIND_MEMBER(file, m_pApartNode);
    BIND_MEMBER(file, m_pSamuriListNode);
    BIND_MEMBER(file, m_pFamilyIconNode);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelBase);
    BIND_MEMBER(file, m_pLabelSamuriSkillName);
    BIND_MEMBER(file, m_pLabelSamuriSkillDes);
    BIND_MEMBER(file, m_pLabelFamilySkillName);
    BIND_MEMBER(file, m_pLabelFamilySkillDes);
    BIND_MEMBER(file, m_pCompletedSprite);
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonCompose);
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonPrevious);
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonNext);
    file.button("onButtonCloseForm", [this](Node*) { closeMenu(this); });
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonSmelt);
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonFamilyMarkIllustration);
    BIND_BUTTON(file, MFamilyMarkCompose, onButtonGotoLevel);
}

void MFamilyMarkCompose::onLoaded()
{
    for (ControlButton* button : {m_pButtonCompose.get(), m_pButtonPrevious.get(), m_pButtonNext.get()})
        if (button)
            button->setTouchPriority(kButtonPriority);
}

void MFamilyMarkCompose::setAnimationManager(Timelines* manager)
{
    // The notice of a finished timeline asks nothing of the menu.
    _animationManager = manager;
}

// The effects view is made once, so entering again does not stack a second one. An ItemId set as
// user object picks the mark to open on; without one, or with an empty id, the current index is
// shown, which starts at 0.
void MFamilyMarkCompose::onEnter()
{
    Layer::onEnter();
    if (!_composeEffects) {
        _composeEffects = NUIEffectsView::create(this);
        addChild(_composeEffects, 0, 0);
    }
    const auto* first = dynamic_cast<const ItemId*>(userObject());
    if (first && !first->text.empty())
        setUUID(first->text);
    else
        revalidate();
}

void MFamilyMarkCompose::revalidate()
{
    showAt(_markIndex);
}

// An index outside the table is ignored and the present mark stays. The sign is tested before the
// cast, as -1 would otherwise become a huge unsigned number.
void MFamilyMarkCompose::showAt(int index)
{
    const JsonBox::Array& rows = familymark::markRows();
    if (index >= 0 && std::size_t(index) < rows.size())
        setUUID(rows[std::size_t(index)]["id"].getString());
}

// An unknown id returns before anything is touched, so the menu keeps the mark it showed and
// _markIndex stays in step with the screen.
void MFamilyMarkCompose::setUUID(const std::string& markId)
{
    const JsonBox::Array& rows = familymark::markRows();
    const Value& mark = familymark::markRow(markId);
    if (mark.isNull())
        return;
    _markIndex =
        DatModuleUtil::getValueByIndex(DatModule::sharedDatModule()->_markTable["base"]["mark"], markId);
    // Adding 1 on the left avoids taking 1 from an unsigned size, which would wrap for an empty
    // table. With 10 rows, index 8 gives 9 < 10 and shows the button; index 9 gives 10 < 10 and
    // hides it.
    showButton(m_pButtonNext, std::size_t(_markIndex) + 1 < rows.size());
    showButton(m_pButtonPrevious, _markIndex > 0);
    familymark::setText(m_pLabelName, DatModuleUtil::localized(mark, "name"));
    familymark::setText(m_pLabelDesc, DatModuleUtil::localized(mark, "markdesc"));
    if (Node* holder = m_pFamilyIconNode ? m_pFamilyIconNode->childByTag(kTagIconHolder) : nullptr) {
        // The picture is added below under tag 0, so this takes away the one of the mark shown
        // before.
        holder->removeChildByTag(0);
        // Compose always shows the first picture.
        const std::string path = upgradablePathForId("item/", mark["image"][0].getString());
        if (Sprite* picture = path.empty() ? nullptr : Sprite::create(path)) {
            picture->setPosition(holder->localBounds().center());
            holder->addChild(picture, 0, 0);
        }
    }
    // Read afresh, as an update may have brought a new one.
    Value details;
    if (const std::string path = upgradablePathForId("json/b", markId, ".json"); !path.empty())
        DatModule::loadJsonFile(path.c_str(), &details);
    familymark::setText(m_pLabelBase, DatModuleUtil::localized(details["base"]["base"][0], "dec"));
    familymark::EffectLabels skills;
    skills.skill1Name = m_pLabelSamuriSkillName;
    skills.skill1Desc = m_pLabelSamuriSkillDes;
    skills.skill2Name = m_pLabelFamilySkillName;
    skills.skill2Desc = m_pLabelFamilySkillDes;
    {
        std::string effect, name1, desc1, name2, desc2;
        // Effects are asked for at level 1.
        if (DatModuleUtil::getMarkEffects(markId, 1, effect, name1, desc1, name2, desc2)) {
            familymark::setText(skills.skill1Name, name1);
            familymark::setText(skills.skill1Desc, desc1);
            familymark::setText(skills.skill2Name, name2);
            familymark::setText(skills.skill2Desc, desc2);
        }
    }
    familymark::showSamuriNames(m_pSamuriListNode, markId, &kAbsent);
    for (int n = 1; n <= kPieces; ++n) {
        Node* slot = m_pApartNode ? m_pApartNode->childByTag(n) : nullptr;
        if (!slot)
            continue;
        Node* holder = slot->childByTag(kTagPieceHolder);
        if (holder)
            holder->removeAllChildren();
        // Picture and count are both cleared before the held number is tested, since a slot keeps
        // its nodes from mark to mark. Paging from a mark with 3 of a piece to one with none thus
        // leaves an empty slot, not an old "3".
        familymark::setText(slot->childByTag(kTagPieceCount), "");
        const int held = pieces()[pieceOf(mark, n)]["num"].getInt();
        if (held <= 0 || !holder)
            continue;
        const std::string icon = itemgrid::itemTemplate(pieceOf(mark, n))["image"]["imageicon"].getString();
        const std::string path = icon.empty() ? std::string() : upgradablePathForId("item/", icon);
        if (Sprite* picture = path.empty() ? nullptr : Sprite::create(path)) {
            picture->setPosition(holder->localBounds().center());
            holder->addChild(picture, 0, 0);
        }
        familymark::setText(slot->childByTag(kTagPieceCount), std::to_string(held));
    }
}

// A node's position is relative to its parent, so it goes through world space into this menu's own
// space, where the effects view is a child. A missing slot gives the origin.
Vec2 MFamilyMarkCompose::slotPosition(int slot) const
{
    Node* node = m_pApartNode ? m_pApartNode->childByTag(slot) : nullptr;
    return node ? convertToNode(node->parent()->convertToWorld(node->position())) : Vec2{};
}

// The pieces are counted here first: one missing piece of the four ends in a notice, and no
// request is sent. _composeEffects is used without a test, so onEnter must have run before.
void MFamilyMarkCompose::onButtonCompose()
{
    playClick();
    const JsonBox::Array& rows = familymark::markRows();
    if (_markIndex < 0 || std::size_t(_markIndex) >= rows.size())
        return;
    const Value& mark = rows[std::size_t(_markIndex)];
    for (int n = 1; n <= kPieces; ++n)
        if (pieces()[pieceOf(mark, n)]["num"].getInt() < 1) {
            showAlertOn(parent(), DatModuleUtil::getString("family_title001"), kPlaceSheet);
            return;
        }
    _composeEffects->playSwfAnim("fx_family_compose", slotPosition(kTagEffectStart),
                                 NUIEffectsView::kBlendLighten, "fx0", false, 1, false, 0);
    AskOptions options;
    // The general failure notice is turned off and the failed reply is handed to onComposed, which
    // shows its own text instead.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFamilyMarkCompose::onComposed, "family.merge_family_mark", {mark["id"], Value("all")},
        options);
}

void MFamilyMarkCompose::onComposed(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    SndModule::sharedSndModule()->playEffect("update");
    // Each piece slot gets an effect under its own name, "fx1" to "fx4", next to the "fx0" started
    // with the request.
    for (int n = 1; n <= kPieces; ++n)
        _composeEffects->playSwfAnim("fx_family_compose", slotPosition(n), NUIEffectsView::kBlendLighten,
                                     "fx" + std::to_string(n), false, 1, false, 0);
    if (_animationManager)
        _animationManager->play("ShowFinish");
    // Goes through setUUID again, so the piece counts are read anew from the user data.
    revalidate();
}

void MFamilyMarkCompose::onButtonPrevious()
{
    playClick();
    showAt(_markIndex - 1);
}

void MFamilyMarkCompose::onButtonNext()
{
    playClick();
    showAt(_markIndex + 1);
}

// Opens no level: it shows a text of the mark on the hud, chosen by the tag of the button pressed.
// A button with tag 2 shows the field "s_dec2". The menu must sit directly on the NUIHud, or
// nothing is shown.
void MFamilyMarkCompose::onButtonGotoLevel(Node* sender)
{
    playClick();
    auto* hud = dynamic_cast<NUIHud*>(parent());
    const JsonBox::Array& rows = familymark::markRows();
    if (!hud || !sender || _markIndex < 0 || std::size_t(_markIndex) >= rows.size())
        return;
    hud->showSplashText(
        DatModuleUtil::localized(rows[std::size_t(_markIndex)], "s_dec" + std::to_string(sender->tag())));
}

// The next menu is read before this one is closed, so a file that fails to load leaves the player
// here. The parent is fetched first because the new menu has to be shown on it. The mark set on
// the new menu lets it tell that it was opened from compose, as the book does in its onExit.
void MFamilyMarkCompose::leaveFor(const std::string& file)
{
    playClick();
    Node* hud = parent();
    Node* next = hud ? readMenuFile(file, hud) : nullptr;
    if (!next)
        return;
    familymark::markFromCompose(*next);
    showMenu(hud, next, kPlaceMenu);
    closeMenu(this, false);
}

void MFamilyMarkCompose::onButtonSmelt()
{
    leaveFor("menu_family_mark_list.ccbi");
}

void MFamilyMarkCompose::onButtonFamilyMarkIllustration()
{
    leaveFor("menu_family_mark_illustration.ccbi");
}
