/*
 * Lists campaign levels in two tabs and lets the player select and enter one. Switching tabs
 * rebuilds the list from that tab's table: revalidateLevels appends empty rows, and
 * onListNodeCreate fills each one when the list builds it. A row's tag, copied to its scene root,
 * is the level's id and links taps, end times and table rows. `_counted` holds the rows shown,
 * while `_estimated` holds end times by table index for a countdown that ticks every second. The
 * current selection is read from the visibility of the highlight nodes.
 */
#include "Scenes/City/Layers/Menus/LevelList/CMLevelList.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/LevelList/EventSchedule.h"
#include "Scenes/City/Layers/Menus/LevelList/LevelRow.h"
#include "Scenes/Level/CampaignData.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <fmt/core.h>

using namespace engine;
using namespace level_row;

DECLARE_MENU(CMLevelList);

namespace {

constexpr const char* kRowFile = "menu_level_list_item.ccbi";
constexpr const char* kDoubleBonusId = "2";
constexpr float kCountdownSeconds = 1.0f;
constexpr std::size_t kRowsBeforeScroll = 3;
constexpr float kStateFontSize = 24;
constexpr float kCountdownFontSize = 20;

long serverNow()
{
    // Measured against 0, the difference serves as the server's present moment in seconds, the
    // `now` that the schedule functions take.
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(0);
}

bool isOpened(const std::string& level)
{
    return playerState()["instance_attack_list"][level].isObject();
}

void switchToLevel(int level)
{
    campaign::switchScene(kSceneLevel, level);
    SndModule::sharedSndModule()->playEffect("sfx_startstage1");
}

/// The root of a row's file, once the list has built the row.
Node* builtScene(const YKListNode& row)
{
    // The check for children matters because onListNodeCreate adds none when the row's file can't
    // be read, and front() needs a non-empty list.
    return row.isBuilt() && !row.children().empty() ? row.children().front() : nullptr;
}

const JsonBox::Value& doubleBonusEvent()
{
    // The loop has no early exit, so the last entry with this id wins. The static null value gives
    // the function something to refer to when none matches, and callers test it with isNull().
    const JsonBox::Value* found = nullptr;
    for (const JsonBox::Value& entry : DatModule::sharedDatModule()->_eventsTable["base"].getArray())
        if (entry["id"].getString() == kDoubleBonusId)
            found = &entry;
    static const JsonBox::Value none;
    return found ? *found : none;
}

} // namespace

CMLevelList* CMLevelList::open(Ref* owner)
{
    return readMenu<CMLevelList>(owner);
}

void CMLevelList::bind(Binder& file)
{
    BIND_MEMBER(file, m_pMenu);
    BIND_MEMBER(file, m_pLevelList);
    BIND_MEMBER(file, m_pLabelLevelEnter);
    BIND_MEMBER(file, m_pLabelTypeNormal);
    BIND_MEMBER(file, m_pLabelTypeActivity);
    BIND_MEMBER(file, m_pButtonEnter);
    BIND_MEMBER(file, m_pButtonTypeNormal);
    BIND_MEMBER(file, m_pButtonTypeActivity);
    BIND_BUTTON(file, CMLevelList, onButtonCloseForm);
    BIND_BUTTON(file, CMLevelList, onButtonGotoLevel);
    BIND_BUTTON(file, CMLevelList, onButtonSwitchToTypeNormal);
    BIND_BUTTON(file, CMLevelList, onButtonSwitchToTypeActivity);
}

void CMLevelList::onLoaded()
{
    m_pLevelList->setKnobImage(nullptr);
}

void CMLevelList::onEnter()
{
    NUIForm::onEnter();
    _tabCount = 2;
    // Each entry starts on the normal tab and builds the list anew, which also starts the
    // countdown that onExit stops.
    switchTab(kTabNormal);
}

void CMLevelList::onExit()
{
    unschedule("countdown");
    NUIForm::onExit();
}

const JsonBox::Value& CMLevelList::table() const
{
    const DatModule& store = *DatModule::sharedDatModule();
    return (_tab == kTabNormal ? store._stageListTable : store._eventStageListTable)["base"]["base"];
}

void CMLevelList::switchTab(Tab tab)
{
    // A tab's enum value is also the number of tabs needed to reach it: with a `_tabCount` of 1,
    // kTabEvent (2) is refused because 1 < 2.
    if (_tabCount < int(tab))
        return;
    // Set before the rebuild, because table() picks its table by `_tab`.
    _tab = tab;
    revalidateLevels();
    m_pButtonTypeNormal->setEnabled(tab != kTabNormal && _tabCount == 2);
    m_pButtonTypeActivity->setEnabled(tab != kTabEvent);
}

void CMLevelList::revalidateLevels()
{
    // The countdown walks the raw row pointers in `_counted`, so it stops before the list drops
    // its rows and starts again once the new ones are in.
    unschedule("countdown");
    m_pLevelList->clear();
    _counted.clear();
    const JsonBox::Array& rows = table().getArray();
    // One slot for each table row, shown or not, because CountedRow::index is a table index. A 0
    // lies before any server time, so such a row counts as having no running window.
    _estimated.assign(rows.size(), 0);

    // Read only for its size: rows are built later, but the list needs their dimensions now to lay
    // them out.
    Node* sample = SceneFileHelper::readNodeGraphFromFile(kRowFile, this, LoaderLibrary::shared());
    const Size rowSize = sample ? sample->contentSize() : Size{};
    _preselected = std::to_string(Settings::shared().getInt("default_level_id", 1));
    // A stored default level that the player hasn't opened falls back to level "1". The event tab
    // keeps the stored id, so a row there is highlighted only if its id happens to match.
    if (_tab == kTabNormal && !isOpened(_preselected))
        _preselected = "1";

    Node* preselectedRow = nullptr;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string& id = rows[index]["id"].getString();
        if (_tab == kTabNormal && (id.empty() || !isOpened(id)))
            continue;
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setTag(DatModuleUtil::intOf(rows[index]["id"]));
        row->setCreator([this](YKListNode* built) { onListNodeCreate(built); });
        // Recorded before the row joins the list, because onListNodeCreate looks the row up here
        // and leaves it empty when it isn't found.
        _counted.push_back({int(index), row});
        m_pLevelList->appendChild(row);
        if (id == _preselected)
            preselectedRow = row;
    }
    // With three rows or fewer the pane stays where it is; from the fourth on, it moves to the
    // preselected row.
    if (preselectedRow && _counted.size() > kRowsBeforeScroll) {
        Node* pane = m_pLevelList->getContentPane();
        pane->setPosition({pane->position().x, preselectedRow->position().y - 1});
    }
    schedule("countdown", kCountdownSeconds, [this](float) { onCountdown(); });
}

void CMLevelList::onListNodeCreate(YKListNode* row)
{
    const auto counted = std::find_if(_counted.begin(), _counted.end(),
                                      [row](const CountedRow& entry) { return entry.row == row; });
    if (counted == _counted.end())
        return;
    // A copy rather than a reference, since showEventState and showDoubleBonus take a row they
    // could change.
    JsonBox::Value tableRow = table()[std::size_t(counted->index)];
    Node* scene = SceneFileHelper::readNodeGraphFromFile(kRowFile, m_pLevelList, LoaderLibrary::shared());
    if (!scene)
        return;
    row->addChild(scene);
    const std::string id = tableRow["id"].getString();
    const JsonBox::Value& data = campaign::loadLevelFile(DatModuleUtil::intOf(tableRow["id"]), "data.json");

    if (Label* name = labelOf(scene, kTagName))
        name->setText(DatModuleUtil::localized(tableRow, "name"));
    if (Label* description = labelOf(scene, kTagDescription))
        description->setText(DatModuleUtil::localized(data["EnemyPosList"], "desc"));
    auto* picture = scene->childByTag<Sprite>(kTagPicture);
    const std::string iconPath = upgradablePathForId("level/", id, "/icon.png");
    // Only the frame is taken from the icon, so the picture node of the row's file stays in place.
    // A missing icon leaves the file's own picture.
    if (Sprite* icon = iconPath.empty() ? nullptr : Sprite::create(iconPath); icon && picture)
        picture->setFrame(icon->frame());
    // The button lies two levels below the root, and onButtonSelected climbs the same two parents
    // to get back to it.
    if (Node* menu = scene->childByTag(kTagButtonMenu))
        if (auto* button = menu->childByTag<MenuItem>(kTagButton))
            button->setHandler("onButtonSelected", callback(this, &CMLevelList::onButtonSelected));
    // Has to come before the event state and the double bonus are shown, because both store their
    // end time through estimate, which finds the row by this tag.
    scene->setTag(row->tag());
    showChild(scene, kTagHighlight, id == _preselected);
    showChild(scene, kTagHighlightEdge, id == _preselected);

    const campaign::Progress progress = campaign::progressOf(data, campaign::openedStages(row->tag()));
    const int percent = progress.percent(100);
    showChild(scene, kTagThreeStars, progress.allThreeStars());
    if (Label* share = labelOf(scene, kTagPercent))
        share->setText(fmt::format("{}%", percent));
    fillBar(scene, percent);

    if (_tab == kTabEvent)
        showEventState(scene, tableRow);
    else if (const JsonBox::Value& event = doubleBonusEvent(); !event.isNull())
        showDoubleBonus(scene, tableRow, event);
    // Comes last, because it reads which of the state nodes the steps above left visible.
    fitStatePlate(scene);
}

void CMLevelList::showDoubleBonus(Node* scene, JsonBox::Value&, const JsonBox::Value& event)
{
    const schedule::DoubleBonus bonus = schedule::doubleBonus(event, serverNow());
    // When no bonus is running the end is 0, so the next countdown tick treats the row as expired
    // and hides its state nodes.
    estimate(scene, bonus.shown ? bonus.end : 0);
    showChild(scene, kTagDoubleBonus, bonus.shown);
}

void CMLevelList::showEventState(Node* scene, JsonBox::Value& row)
{
    const int hq = playerState()["city"]["hq"]["lv"].getInt();
    const schedule::EventStage stage = schedule::eventStage(row, serverNow(), hq);
    using State = schedule::EventStage::State;
    switch (stage.state) {
    case State::LevelTooLow:
        return setState(scene, false, "等级未到");
    case State::BeforeOrOffDay:
        return setState(scene, false, DatModuleUtil::getString("item_hint_151"));
    case State::Over:
        return setState(scene, false, DatModuleUtil::getString("item_hint_150"));
    case State::Open:
        break;
    }
    // The empty text keeps the wording of the row's file; the call still records that the stage
    // may be entered, which refuses reads later.
    setState(scene, true, {});
    emboss(labelOf(scene, kTagOpenState), kStateFontSize);
    estimate(scene, stage.windowEnd);
    if (Label* countdown = labelOf(scene, kTagCountdown)) {
        countdown->setVisible(true);
        countdown->setText(DatModuleUtil::getTimeString(double(stage.windowEnd - serverNow())));
        // Follows setText, because the embossed copy takes the label's text and height as they are
        // at this moment.
        emboss(countdown, kCountdownFontSize);
    }
}

void CMLevelList::estimate(Node* scene, long end)
{
    // Callers hold only the scene root, so the row is matched by tag. This relies on level ids
    // being unique within a table.
    const auto counted = std::find_if(_counted.begin(), _counted.end(), [scene](const CountedRow& entry) {
        return entry.row->tag() == scene->tag();
    });
    if (counted != _counted.end())
        _estimated[std::size_t(counted->index)] = end;
}

void CMLevelList::onCountdown()
{
    const long now = serverNow();
    for (const CountedRow& entry : _counted) {
        Node* scene = builtScene(*entry.row);
        if (!scene)
            continue;
        // For an end of 1000, a tick at 940 shows 60 seconds left, and a tick at 1000 no longer
        // counts as running.
        const long end = _estimated[std::size_t(entry.index)];
        if (now < end) {
            if (Label* countdown = labelOf(scene, kTagCountdown)) {
                countdown->setText(DatModuleUtil::getTimeString(double(end - now)));
                // The white copy is a label with its own text, so it has to be updated together
                // with the one beneath it.
                if (auto* copy = countdown->childByTag<Label>(kTagEmbossed))
                    copy->setText(countdown->text());
            }
        } else if (_tab == kTabNormal) {
            showChild(scene, kTagCountdown, false);
            showChild(scene, kTagOpenState, false);
            showChild(scene, kTagDoubleBonus, false);
            fitStatePlate(scene);
        }
    }
}

Node* CMLevelList::highlightedRow() const
{
    for (const CountedRow& entry : _counted) {
        Node* scene = builtScene(*entry.row);
        if (!scene)
            continue;
        if (Node* highlight = scene->childByTag(kTagHighlight); highlight && highlight->isVisible())
            return scene;
    }
    return nullptr;
}

void CMLevelList::enter(Node* scene)
{
    // A refusal implies that the open-state label exists, since the answer is stored on it. That
    // is why its text can be read below without a null check.
    if (refuses(scene)) {
        const JsonBox::Value& row = DatModuleUtil::getValueByID(table(), scene->tag());
        showAlertOn(parent(), labelOf(scene, kTagOpenState)->text() + "," + row["dec"].getString());
        return;
    }
    switchToLevel(scene->tag());
}

void CMLevelList::onButtonSelected(Node* sender)
{
    Node* scene = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    if (!scene)
        return;
    // A refused row shows its alert on the first tap and leaves the highlight where it was.
    if (refuses(scene))
        return enter(scene);
    // The first tap on a row only highlights it; a tap on the row already highlighted enters it,
    // just as the enter button does.
    Node* highlight = scene->childByTag(kTagHighlight);
    if (highlight && highlight->isVisible() && scene->tag() >= 0)
        return enter(scene);
    playClick();
    // Clears the highlight on every other built row, so highlightedRow finds a single selection.
    for (const CountedRow& entry : _counted) {
        Node* other = builtScene(*entry.row);
        if (!other)
            continue;
        showChild(other, kTagHighlight, other == scene);
        showChild(other, kTagHighlightEdge, other == scene);
    }
}

void CMLevelList::onButtonGotoLevel()
{
    playClick();
    Node* scene = highlightedRow();
    if (scene && scene->tag() >= 0)
        enter(scene);
}

void CMLevelList::onButtonSwitchToTypeNormal()
{
    playClick();
    switchTab(kTabNormal);
}

void CMLevelList::onButtonSwitchToTypeActivity()
{
    playClick();
    switchTab(kTabEvent);
}

void CMLevelList::onButtonCloseForm()
{
    closeMenu(this);
}
