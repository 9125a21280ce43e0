/*
 * Draws the parts of a formation view: the rows of the list, the skill lines, the experience bar
 * and the family mark page. bindPanel must have run before the members can be shown, while
 * dressFormationRow and showSkillLine work on the nodes passed to them. showFamilySide switches
 * between the formation side and the family side, and showMark fills the latter. Missing nodes are
 * mostly passed over, through the helpers setText and show or through checks of their own.
 */
#include "Scenes/City/Layers/Menus/HQ/FormationPanel.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Modules/UpgradablePath.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <cmath>

using JsonBox::Value;

namespace {

constexpr engine::Color kApplies{0, 0, 0};
constexpr engine::Color kNotYet{128, 128, 128};
constexpr const char* kFormationSheet = "ui/programmable.plist";
// A formation row's parts, by tag.
constexpr int kTagRowPicture = 1;
constexpr int kTagRowName = 2;
constexpr int kTagRowMarker = 3;
// The experience bar's picture inside its clipping layer.
constexpr int kTagBar = 0;
// The family page's parts, by tag.
constexpr int kTagMarkIcon = 1;
constexpr int kTagMarkName = 3;
constexpr int kTagMarkLevel = 4;
constexpr int kTagMarkSkillName = 5;
constexpr int kTagMarkSkillDesc = 6;
constexpr int kTagNoMark = 7;

// Accepts null, so the result of a lookup by tag can be passed straight in.
void setText(engine::Label* label, const std::string& value)
{
    if (label)
        label->setText(value);
}

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

void FormationPanel::bindPanel(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVListFormation);
    BIND_MEMBER(file, m_pLevelText);
    BIND_MEMBER(file, m_pSpriteUp);
    BIND_MEMBER(file, m_pSpriteDown);
    BIND_MEMBER(file, m_pNodeSkills);
    BIND_MEMBER(file, m_pNodeFamily);
    BIND_MEMBER(file, m_pNodeSamuris);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelExp);
    BIND_MEMBER(file, m_pLabelTrooper);
    BIND_MEMBER(file, m_pLayerExp);
    BIND_MEMBER(file, m_pLabelLeaderShip);
    BIND_MEMBER(file, m_pLabelAtk);
    BIND_MEMBER(file, m_pLabelDef);
    BIND_MEMBER(file, m_pLabelSkill1);
    BIND_MEMBER(file, m_pLabelSkill2);
    BIND_MEMBER(file, m_pLabelSkill3);
    BIND_MEMBER(file, m_pLabelSkillTitle);
    BIND_MEMBER(file, m_pLabelSamuri1);
    BIND_MEMBER(file, m_pLabelSamuri2);
    BIND_MEMBER(file, m_pLabelSamuri3);
    BIND_MEMBER(file, m_pSpriteAchieved);
    BIND_MEMBER(file, m_pLabelDefAdd);
    BIND_MEMBER(file, m_pLabelAtkAdd);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pLabelIntelligent);
}

// The row must not be null, though its parts may be missing. The id selects both the table row and
// the picture: "3" looks for the frame "ui__formation__te3.png".
void FormationPanel::dressFormationRow(engine::Node* row, const std::string& id, bool active)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    // The sheet has to be in the cache before the frame is looked up in it.
    frames.addSheet(kFormationSheet);
    const Value& formation =
        DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_formationTable["formation"]["base"], id);
    setText(row->childByTag<engine::Label>(kTagRowName), DatModuleUtil::localized(formation, "name"));
    show(row->childByTag(kTagRowMarker), active);
    // If no frame is found, the picture keeps the one it has.
    if (auto* picture = row->childByTag<engine::Sprite>(kTagRowPicture))
        if (engine::SpriteFrame* frame = frames.find("ui__formation__te" + id + ".png"))
            picture->setFrame(frame);
}

void FormationPanel::showSkillLine(engine::Label* label, const std::string& skill, bool applies)
{
    // An empty id and "0" both mean that there is no skill, and the whole line is then hidden.
    const bool named = !skill.empty() && skill != "0";
    show(label, named);
    if (!label || !named)
        return;
    label->setText(DatModuleUtil::localized(samuri::skillRow(skill), "SkillName"));
    label->setColor(applies ? kApplies : kNotYet);
}

// Shows progress by narrowing the layer around a bar that keeps its full size. Widths are cut to
// whole units: a bar 150 wide at 0.25 gives 37.5, so the layer becomes 37 wide. Zero must stay the
// first argument of std::max, because a progress that is not a number then also ends as 0.
void FormationPanel::showExpBar(float progress)
{
    if (!m_pLayerExp)
        return;
    // Without clipping the bar would be drawn in full however narrow the layer is.
    m_pLayerExp->setClipping(true);
    // A level with no room to grow shows an empty bar.
    if (const engine::Node* bar = m_pLayerExp->childByTag(kTagBar))
        m_pLayerExp->setContentSize({std::max(0.0f, std::trunc(bar->contentSize().width * progress)),
                                     std::max(0.0f, std::trunc(bar->contentSize().height))});
}

void FormationPanel::showFamilySide(bool family)
{
    // The casts bring the different node types to one pointer type, which the braced list needs.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_pVListFormation.get()), static_cast<engine::Node*>(m_pSpriteUp.get()),
          static_cast<engine::Node*>(m_pSpriteDown.get()), m_pNodeSkills.get()})
        show(node, !family);
    show(m_pNodeFamily, family);
    show(m_pNodeSamuris, family);
}

// An unusable mark shows only the note tagged kTagNoMark, and the method returns before the id or
// level is looked up. A usable one hides that note and fills the page.
void FormationPanel::showMark(bool usable, const std::string& id, unsigned level)
{
    if (!m_pNodeFamily)
        return;
    // This runs over each tag from 0 to 6, including those without a constant here; a tag with no
    // node is skipped.
    for (int tag = 0; tag <= kTagMarkSkillDesc; ++tag)
        show(m_pNodeFamily->childByTag(tag), usable);
    show(m_pNodeFamily->childByTag(kTagNoMark), !usable);
    if (!usable)
        return;
    if (auto* icon = m_pNodeFamily->childByTag<engine::Sprite>(kTagMarkIcon)) {
        // A mark that a bad answer left without its row has no picture.
        const std::string picture = DatModuleUtil::getMarkIconFilename(id, level);
        const std::string file = picture.empty() ? "" : getUpdatedOrPackagedPath(fileNameForId("item/", picture));
        // The sprite is created only to take its frame from the file. With no file or no sprite,
        // the icon keeps its earlier picture.
        if (engine::Sprite* picture = file.empty() ? nullptr : engine::Sprite::create(file))
            icon->setFrame(picture->frame());
    }
    const Value& row =
        DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_markTable["base"]["mark"], id);
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkName), DatModuleUtil::localized(row, "name"));
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkLevel), "Lv. " + std::to_string(level));
    std::string names[3];
    DatModuleUtil::getMarkSamuriNames(id, names[0], names[1], names[2]);
    bool holds[3] = {false, false, false};
    // The flags follow the order of the names, so index i means the same samurai in names, holds
    // and labels.
    DatModuleUtil::getMarkStatus(id, holds[0], holds[1], holds[2]);
    std::string effect, skill1, desc1, skill2, desc2;
    DatModuleUtil::getMarkEffects(id, level, effect, skill1, desc1, skill2, desc2);
    // The achieved sign needs all three: with true, true and false it is hidden, and the third
    // name is drawn in grey.
    show(m_pSpriteAchieved, holds[0] && holds[1] && holds[2]);
    // Of the texts that getMarkEffects gives, the page shows the second skill's name and
    // description.
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkSkillName), skill2);
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkSkillDesc), desc2);
    engine::Label* labels[3] = {m_pLabelSamuri1.get(), m_pLabelSamuri2.get(), m_pLabelSamuri3.get()};
    for (int i = 0; i < 3; ++i) {
        setText(labels[i], names[i]);
        if (labels[i])
            labels[i]->setColor(holds[i] ? kApplies : kNotYet);
    }
}
