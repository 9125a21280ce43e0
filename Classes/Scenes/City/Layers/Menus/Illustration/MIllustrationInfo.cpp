/*
 * Fills one catalogue page for a samurai template and, during the store's tutorial, steers what
 * the guide shows next. setSid writes straight through the bound labels and sprites, so the scene
 * file has to be bound before it runs. It takes the texts and pictures from the template's table
 * row and the two counts from the player's state. The tutorial flags are read in onEnter, to
 * decide on the pointing hand, and again on closing, so they must be set before the page is added
 * to its parent.
 */
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Illustration/CMIllustration.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "UIExt/YKUILayer.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MIllustrationInfo);

namespace {

constexpr float kNameWidth = 220;

} // namespace

void MIllustrationInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_MEMBER(file, m_pLayerPicClipping);
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pSpriteRare);
    BIND_MEMBER(file, m_pLabelHistory);
    BIND_MEMBER(file, m_pLabelSkill1);
    BIND_MEMBER(file, m_pLabelSkill2);
    BIND_MEMBER(file, m_pLabelSkill3);
    BIND_MEMBER(file, m_pLabelSkillDesc1);
    BIND_MEMBER(file, m_pLabelSkillDesc2);
    BIND_MEMBER(file, m_pLabelSkillDesc3);
    BIND_MEMBER(file, m_plabelCntGot);
    BIND_MEMBER(file, m_plabelCntOwn);
    BIND_BUTTON(file, MIllustrationInfo, onDoNothing);
    BIND_BUTTON(file, MIllustrationInfo, onButtonCloseForm);
}

void MIllustrationInfo::onLoaded()
{
    m_pLayerPicClipping->setIsClippingEnabled(true);
}

void MIllustrationInfo::onEnter()
{
    Layer::onEnter();
    if (!_tutorialGoldOnClose && !_tutorialCloseOnClose)
        return;
    Node* shadow = sorted_list::readRowFile("menu_illustration_info_shadow.ccbi", this);
    if (!shadow)
        return;
    // The hint stays hidden for its first second on the page, then the timer on the shadow itself
    // reveals it.
    shadow->setVisible(false);
    shadow->scheduleOnce("show", 1.0f, [shadow] { shadow->setVisible(true); });
    if (Node* hand = shadow->childByTag(0))
        bobSideways(*hand, 10);
    addChild(shadow);
}

void MIllustrationInfo::onExit()
{
    Layer::onExit();
    // This drops the scene file's own nodes too, not just the hint, so a page that has left cannot
    // be shown again as it was.
    removeAllChildren();
}

void MIllustrationInfo::setSid(const std::string& templateId)
{
    const Value& row = samuri::templateRow(templateId);
    fitName(*m_pLabelName, DatModuleUtil::localized(row, "Name"), kNameWidth, kReadableNameScale);
    m_pLabelDefence->setText(row["Led"].getString());
    m_pLabelPower->setText(row["Pow"].getString());
    m_pLabelIntelligent->setText(row["Int"].getString());
    m_pLabelHistory->setText(DatModuleUtil::localized(row, "desc"));
    showPortrait(*m_pSpritePic, templateId, PortraitSize::Full);
    // The sheet goes into the cache before the two rarity frames below are looked up by name.
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = row["Rare"].getString();
    m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));
    Label* names[] = {m_pLabelSkill1.get(), m_pLabelSkill2.get(), m_pLabelSkill3.get()};
    Label* descriptions[] = {m_pLabelSkillDesc1.get(), m_pLabelSkillDesc2.get(), m_pLabelSkillDesc3.get()};
    for (int line = 0; line < 3; ++line) {
        const std::string& skillId = row["Skill" + std::to_string(line + 1)].getString();
        const bool shown = skillId != "0";
        names[line]->setVisible(shown);
        descriptions[line]->setVisible(shown);
        const Value& skill = samuri::skillRow(skillId);
        names[line]->setText(DatModuleUtil::localized(skill, "SkillName"));
        descriptions[line]->setText(DatModuleUtil::localized(skill, "SkillDesc"));
    }
    const Value& collects = samuri::playerState()["samurai_collect"];
    const std::string key = collectKeyOf(collects, templateId);
    // The collection is not keyed by template id, hence the search for the key; without an entry
    // the count is 0.
    m_plabelCntGot->setText(std::to_string(key.empty() ? 0 : collects[key]["num"].getInt64()));
    long owned = 0;
    // Duplicates count singly: owned records with sids 12, 7 and 12 give 2 for template 12.
    for (const std::string& uid : samuri::ownedIds(samuri::playerState()))
        owned += samuri::record(uid)["sid"].getString() == templateId ? 1 : 0;
    m_plabelCntOwn->setText(std::to_string(owned));
}

// The local reference keeps the page alive to the end of the method, even if its parent held the
// last one.
void MIllustrationInfo::onButtonCloseForm()
{
    // Closes without a sound.
    const RefPtr<MIllustrationInfo> keep(this);
    // The store is found through the parent, so this has to come before the removal; under another
    // parent the flags do nothing.
    if (auto* store = dynamic_cast<CMStore*>(parent())) {
        if (_tutorialGoldOnClose)
            store->showTutorialGold();
        if (_tutorialCloseOnClose)
            store->showTutorialClose();
    }
    removeFromParent();
}
