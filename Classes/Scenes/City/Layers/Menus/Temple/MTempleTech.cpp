/*
 * Lists one building's techniques, shows what the chosen one costs next, and sends the requests to
 * research it or to clear the cooldown. _researchType has to be set before onEnter and picks the
 * building throughout: 1 the lab, 2 the temple, anything else the church. The visible highlight
 * marks the choice that onButtonUpgrade sends, while _currentTechId carries it over a rebuild of
 * the list by revalidate. A tick each second updates the cooldown label, whose visibility decides
 * what the upgrade button does.
 */
#include "Scenes/City/Layers/Menus/Temple/MTempleTech.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/CooldownClear.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"
#include "UIExt/YKVList.h"

#include <cmath>
#include <cstdlib>

using JsonBox::Value;

DECLARE_MENU(MTempleTech);

namespace {

constexpr const char* kRowFile = "menu_tech_item.ccbi";
constexpr const char* kTechSheet = "ui/programmable_tech.plist";
// Cells of a row carry the tags 0 to 3, so the loops over a row's cells use the tag as the index.
constexpr int kCells = 4;
constexpr int kTagHighlight = 1;
constexpr int kTagName = 2;
constexpr int kTagLevel = 3;
constexpr int kTagMenu = 4;
constexpr int kTagButton = 5;
constexpr int kTagIcon = 6;
constexpr Place kPlaceEffects{100, 100};
constexpr engine::Color kMissing{255, 0, 0};
constexpr engine::Color kEnough{51, 0, 0};

const Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

const Value& techRows()
{
    return DatModule::sharedDatModule()->_techTable["base"]["base"];
}

// Reads table numbers that are stored as text; text that does not begin with a number gives 0.
std::int64_t number(const Value& text)
{
    return std::atoll(text.getString().c_str());
}

int techLevel(const std::string& id)
{
    return player()["research"][id].getInt();
}

const std::string& localized(const Value& row, const char* field)
{
    return DatModuleUtil::localized(row, field);
}

// The effect's text is not in the technique's row: "Researchscripte" names the row of the skill
// table that describes it.
std::string skillText(const Value& row)
{
    return localized(DatModuleUtil::tableRow(DatModule::sharedDatModule()->_skillTable, row["Researchscripte"].getString()),
                     "SkillDesc");
}

// Reads back the id that revalidate attached to the cell as its user object.
std::string techOf(engine::Node* cell)
{
    return garrison::keyOf(cell);
}

} // namespace

bool MTempleTech::init()
{
    if (!engine::Layer::init())
        return false;
    _effectsView = NUIEffectsView::create(this);
    addChild(_effectsView, kPlaceEffects.z, kPlaceEffects.tag);
    return true;
}

void MTempleTech::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelLevelCurr);
    BIND_MEMBER(file, m_pLabelEffectCurr);
    BIND_MEMBER(file, m_pLabelLevelNext);
    BIND_MEMBER(file, m_pLabelTempleLevelRequirement);
    BIND_MEMBER(file, m_pLabelCostCoin);
    BIND_MEMBER(file, m_pLabelCostKizuna);
    BIND_MEMBER(file, m_pLabelCostTime);
    BIND_MEMBER(file, m_pLabelEffectNext);
    BIND_MEMBER(file, m_pLabelCooldown);
    BIND_MEMBER(file, m_pLabelUpgrade);
    BIND_MEMBER(file, m_pLabelType);
    BIND_MEMBER(file, m_pListTechs);
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
    BIND_BUTTON(file, MTempleTech, onButtonUpgrade);
}

void MTempleTech::onLoaded()
{
    m_pListTechs->setClipping(true);
    m_pListTechs->setKnobImage(nullptr);
    schedule("cooldown", 1.0f, [this](float dt) { onCountdown(dt); });
}

// The lab keeps the type label as the menu file has it and opens its help for as long as the
// player's "lab" tutorial value is 0; the other buildings set the label to their own title.
void MTempleTech::onEnter()
{
    engine::Layer::onEnter();
    revalidate();
    // The scheduled tick first comes after a second, so the cooldown label and the button text are
    // set at once here.
    onCountdown(0);
    if (_researchType == 1) {
        if (player()["tutorial"]["lab"].getInt() == 0)
            openFeatureHelp(parent(), "lab");
    } else {
        m_pLabelType->setText(DatModuleUtil::getString(_researchType == 2 ? "building_title10" : "building_title9"));
    }
}

const char* MTempleTech::buildingKey() const
{
    if (_researchType == 1)
        return "lab";
    return _researchType == 2 ? "temple" : "church";
}

// Rebuilds the list from the table, which has a row for each level of a technique. Only the first
// row of a run with the same id makes a cell, so the rows of a technique have to stand together:
// rows A1, A2, B1 give the cells A and B. The levels shown are read anew from the player's data.
void MTempleTech::revalidate()
{
    m_pListTechs->clear();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    frames.addSheet(kTechSheet);
    const std::string type = std::to_string(_researchType);
    std::string listed;
    engine::Node* row = nullptr;
    int n = 0;
    for (const Value& tech : techRows().getArray()) {
        const std::string& id = tech["ID"].getString();
        if (id == listed || tech["ResearchBuilding"].getString() != type)
            continue;
        listed = id;
        if (n % kCells == 0) {
            // A full row is appended only when the next one starts, and the last one after the
            // loop. With 6 techniques the first row goes in at the fifth and the second, holding
            // two cells, at the end.
            if (row)
                m_pListTechs->appendChild(row);
            row = readMenuFile(kRowFile, m_pListTechs);
            if (!row)
                return;
        }
        engine::Node* cell = row->childByTag(n % kCells);
        // Counted before the cell is checked, so a technique whose cell is absent still uses up
        // its place.
        ++n;
        if (!cell)
            continue;
        auto* name = cell->childByTag<engine::Label>(kTagName);
        auto* level = cell->childByTag<engine::Label>(kTagLevel);
        auto* icon = cell->childByTag<engine::Sprite>(kTagIcon);
        if (name) {
            name->setText(localized(tech, "Name"));
            name->setVisible(true);
        }
        if (level) {
            level->setText("LV." + std::to_string(techLevel(id)));
            level->setVisible(true);
        }
        if (icon) {
            icon->setVisible(true);
            if (engine::SpriteFrame* frame = frames.find("tech__" + tech["image"].getString()))
                icon->setFrame(frame);
        }
        // With no earlier choice the first technique is chosen; otherwise the one chosen before
        // gets its highlight back, which keeps the selection over a rebuild.
        const bool first = n == 1 && _currentTechId.empty();
        if (first || (!_currentTechId.empty() && _currentTechId == id)) {
            setCurrentDisplayingTech(id);
            if (engine::Node* highlight = cell->childByTag(kTagHighlight))
                highlight->setVisible(true);
        }
        // highlightedTech and onButtonSelected get the id back from the cell through this key.
        cell->setUserObject(engine::make<garrison::TextKey>(id));
        engine::Node* menu = cell->childByTag(kTagMenu);
        if (auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagButton) : nullptr)
            button->setHandler("onButtonSelected", [this](engine::Node* sender) { onButtonSelected(sender); });
    }
    if (row)
        m_pListTechs->appendChild(row);
}

// Puts out the highlights in all the rows before lighting the new one, so at most one cell is lit
// when highlightedTech looks for it.
void MTempleTech::onButtonSelected(engine::Node* sender)
{
    playClick();
    for (const engine::RefPtr<engine::Node>& row : m_pListTechs->getContentPane()->children())
        for (int tag = 0; tag < kCells; ++tag)
            if (engine::Node* cell = row->childByTag(tag))
                if (engine::Node* highlight = cell->childByTag(kTagHighlight))
                    highlight->setVisible(false);
    // The button sits in a menu and the menu in the cell, so the cell is two parents up.
    engine::Node* cell = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    if (!cell)
        return;
    if (engine::Node* highlight = cell->childByTag(kTagHighlight))
        highlight->setVisible(true);
    setCurrentDisplayingTech(techOf(cell));
}

// Gathers three rows of the technique in one pass: its first row for name and description, the row
// of the player's level for the present effect, and the one above for the costs. At level 3 the
// effect comes from row 3 and the costs from row 4; at level 0 the present level and effect stay
// blank.
void MTempleTech::setCurrentDisplayingTech(const std::string& techId)
{
    _currentTechId = techId;
    const int level = techLevel(techId);
    const Value* base = nullptr;
    const Value* current = nullptr;
    const Value* next = nullptr;
    for (const Value& tech : techRows().getArray()) {
        if (tech["ID"].getString() != techId)
            continue;
        if (!base)
            base = &tech;
        const std::int64_t rowLevel = number(tech["ResearchLevel"]);
        if (rowLevel == level)
            current = &tech;
        if (rowLevel == level + 1)
            next = &tech;
    }
    if (base) {
        m_pLabelName->setText("[" + localized(*base, "Name") + "]");
        m_pLabelDesc->setText(localized(*base, "Desc"));
    }
    if (level > 0) {
        m_pLabelLevelCurr->setText("Lv." + std::to_string(level));
        m_pLabelEffectCurr->setText(current ? skillText(*current) : std::string());
    } else {
        m_pLabelLevelCurr->setText("");
        m_pLabelEffectCurr->setText("");
    }
    // No row above the player's level means there is nothing left to research, so the labels of
    // the next level are emptied rather than left with the values of the technique shown before.
    if (!next) {
        for (engine::Label* label : {m_pLabelLevelNext.get(), m_pLabelTempleLevelRequirement.get(),
                                     m_pLabelCostCoin.get(), m_pLabelCostKizuna.get(), m_pLabelCostTime.get(),
                                     m_pLabelEffectNext.get()})
            label->setText("");
        return;
    }
    const Value& user = player()["user"];
    m_pLabelLevelNext->setText("Lv." + std::to_string(level + 1));
    m_pLabelTempleLevelRequirement->setText("Lv." + (*next)["ResearchBaseLevel"].getString());
    // Red marks a requirement that is not met; a building level equal to the required one is
    // enough, and so are equal amounts of coin and kizuna below.
    m_pLabelTempleLevelRequirement->setColor(
        number((*next)["ResearchBaseLevel"]) > player()["city"][buildingKey()]["lv"].getInt() ? kMissing : kEnough);
    m_pLabelCostCoin->setText((*next)["CostNormal"].getString());
    m_pLabelCostCoin->setColor(number((*next)["CostNormal"]) > user["coin"].getInt64() ? kMissing : kEnough);
    m_pLabelCostKizuna->setText((*next)["CostKizuna"].getString());
    m_pLabelCostKizuna->setColor(number((*next)["CostKizuna"]) > user["kizuna"].getInt64() ? kMissing : kEnough);
    // The sign is dropped before formatting, so a time of -60 shows the same as 60.
    m_pLabelCostTime->setText(DatModuleUtil::getTimeString(double(std::llabs(number((*next)["ResearchTime"])))));
    m_pLabelEffectNext->setText(skillText(*next));
}

// Negative while the cooldown still runs, with the size being the seconds left: -90 means 90
// seconds to go. Zero or more means research is open.
long MTempleTech::cooldownDiff() const
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(
        long(player()["city"][buildingKey()]["next_research_time"].getInt64()));
}

// Besides the texts this sets the visibility of the cooldown label, which onButtonUpgrade reads to
// choose between research and clearing the cooldown.
void MTempleTech::onCountdown(float)
{
    const long diff = cooldownDiff();
    if (diff >= 0) {
        m_pLabelUpgrade->setText("研究");
        m_pLabelCooldown->setVisible(false);
        return;
    }
    m_pLabelCooldown->setVisible(true);
    m_pLabelCooldown->setText(DatModuleUtil::getTimeString(double(-diff)));
    m_pLabelUpgrade->setText(DatModuleUtil::getString("item_hint_048"));
}

// Empty when no cell is lit, and onButtonUpgrade then sends nothing.
std::string MTempleTech::highlightedTech() const
{
    std::string id;
    for (const engine::RefPtr<engine::Node>& row : m_pListTechs->getContentPane()->children())
        for (int tag = 0; tag < kCells; ++tag)
            if (engine::Node* cell = row->childByTag(tag))
                if (engine::Node* highlight = cell->childByTag(kTagHighlight); highlight && highlight->isVisible())
                    id = techOf(cell);
    return id;
}

// The request's own alert is turned off and failures are passed on, because onLabResearch and
// onAccelerate show them through showFailure.
AskOptions MTempleTech::waitingOptions() const
{
    AskOptions options;
    options.overlayZ = kPlaceWaiting.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    return options;
}

void MTempleTech::onButtonUpgrade()
{
    playClick();
    // Goes by the label and not by a fresh time, so the button does what its text says even
    // between two ticks.
    if (m_pLabelCooldown->isVisible()) {
        const long diff = cooldownDiff();
        // The cooldown may have ended since the last tick: then the price is the least one.
        askToClearCooldown(this, diff < 0 ? -diff : 0, [this] { onButtonAccelerate(); });
        return;
    }
    const std::string id = highlightedTech();
    if (id.empty())
        return;
    // The lab's request takes the technique alone; the temple and the church share one request,
    // which needs the building's key before the technique.
    if (_researchType == 1)
        ask(this, &MTempleTech::onLabResearch, "lab.research", {Value(id)}, waitingOptions());
    else
        ask(this, &MTempleTech::onLabResearch, "templechurch.research", {Value(buildingKey()), Value(id)},
            waitingOptions());
}

void MTempleTech::onButtonAccelerate()
{
    ask(this, &MTempleTech::onAccelerate,
        _researchType == 1 ? "lab.clear_research_cd" : "templechurch.clear_research_cd", {}, waitingOptions());
}

void MTempleTech::showFailure(const Reply& reply)
{
    showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                kPlaceOnMenu.z, kPlaceOnMenu.tag);
}

void MTempleTech::onLabResearch(const Reply& reply)
{
    if (!reply.succeeded())
        return showFailure(reply);
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    // The effect has to be placed before revalidate below, which clears the list and with it the
    // cells whose positions are read here.
    for (const engine::RefPtr<engine::Node>& row : m_pListTechs->getContentPane()->children())
        for (int tag = 0; tag < kCells; ++tag) {
            engine::Node* cell = row->childByTag(tag);
            engine::Node* highlight = cell ? cell->childByTag(kTagHighlight) : nullptr;
            if (!highlight || !highlight->isVisible())
                continue;
            // A cell's position is relative to its row, which moves with the list, so it goes
            // through world coordinates into this layer's. Half the size is then added to reach
            // the middle: a corner at (20, 30) with a size of 100 x 80 gives (70, 70).
            const engine::Vec2 corner = convertToNode(cell->parent()->convertToWorld(cell->position()));
            const engine::Size size = cell->contentSize();
            _effectsView->playSwfAnim("fx_lvup_sci", {corner.x + size.width / 2, corner.y + size.height / 2},
                                      NUIEffectsView::kBlendLighten, "run", false, 1.0f, false, 0);
        }
    // Shows the new level and the next costs, and lights the same technique again through
    // _currentTechId.
    revalidate();
}

void MTempleTech::onAccelerate(const Reply& reply)
{
    if (!reply.succeeded())
        return showFailure(reply);
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    // Updates the label and the button at once instead of leaving the old countdown up until the
    // next tick.
    onCountdown(0);
}
