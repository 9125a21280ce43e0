/*
 * Runs a menu with two pages, tasks and achievements, each fetched from the server when first
 * shown. Replies fill lists whose rows carry just a table index; a creator callback later reads
 * the row's scene file and dresses it from the table. Task standings are read from the player
 * state, while achievement standings are merged into the shared mission table, which must happen
 * before grouping and building. Button handlers climb from the button to its list row to find the
 * index again, send the request, and the reply updates the rows in place.
 */
#include "Scenes/Info/Layers/Menus/Achievement/CMAchievement.h"

#include "App/SceneIds.h"
#include "App/SceneRegistry.h"
#include "App/TransitionScene.h"
#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/Info/Layers/Menus/Achievement/AchievementRules.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <cstdlib>

using namespace engine;
using JsonBox::Value;
using namespace achievements;

DECLARE_MENU(CMAchievement);

namespace {

constexpr const char* kRowFile = "menu_achievement_item.ccbi";

/// The children of a row of either list, by tag.
enum RowTag : int {
    kTagTaken = 1,
    kTagOpenTask = 2,
    kTagClaimable = 3,
    kTagName = 4,
    kTagDesc = 5,
    kTagReward = 6,
    kTagGoMenu = 7,
    kTagGoButton = 8,
    kTagClaimCaption = 9,
    kTagTakenCaption = 10,
    kTagClaimMenu = 11,
    kTagClaimButton = 12,
    kTagGoCaption = 13,
    kTagProgress = 14,
    kTagPercent = 15,
    kTagFinishedTask = 16,
};
/// A list row holds its content under this tag once built.
constexpr int kTagContent = 0;
/// The achievement tabs: the menu's child 100, its child 100, and under it tab k's menu and item, both k.
constexpr int kTagTabs = 100;
constexpr int kTagPointer = 0;
// The "mtype" of an achievement that is completed by opening a link; an open one of this kind gets
// a button.
constexpr const char* kLinkKind = "5";

/// The table index that a list row stands for.
class RowIndex : public Ref {
public:
    explicit RowIndex(std::string text) : text(std::move(text)) {}
    const std::string text;
};

// The largest size_t stands for "no index", when the row is null or carries no RowIndex.
std::size_t indexOf(const Node* listRow)
{
    const auto* index = listRow ? dynamic_cast<const RowIndex*>(listRow->userObject()) : nullptr;
    return index ? std::size_t(std::strtoul(index->text.c_str(), nullptr, 10)) : std::size_t(-1);
}

/// The list row of a button in a row: button, its menu, the row's content, the list row.
Node* listRowOf(const Node* button)
{
    // Each step tolerates a missing parent, so a detached button yields null. The climb depends on
    // the nesting in the row's scene file and on the content being a direct child of the list row.
    const Node* menu = button ? button->parent() : nullptr;
    const Node* content = menu ? menu->parent() : nullptr;
    return content ? content->parent() : nullptr;
}

const Value& taskRows()
{
    return DatModule::sharedDatModule()->_taskTable["TaskList"]["task"];
}

// Unlike the task table, this one is returned for writing: the server's standing of each
// achievement is stored in its row as "_status", "_current_num" and "_target_num".
Value& missionRows()
{
    return DatModule::sharedDatModule()->_missionTable.member("base").member("base");
}

// Tags that the content lacks are skipped, so one list of tags may name parts that a layout leaves
// out.
void show(Node& content, std::initializer_list<int> tags, bool shown)
{
    for (const int tag : tags)
        if (Node* node = content.childByTag(tag))
            node->setVisible(shown);
}

MenuItem* buttonOf(Node& content, int menuTag, int buttonTag)
{
    Node* menu = content.childByTag(menuTag);
    return menu ? menu->childByTag<MenuItem>(buttonTag) : nullptr;
}

void centreVertically(Node& content, int tag)
{
    if (Node* node = content.childByTag(tag))
        node->setPosition({node->position().x, content.contentSize().height / 2});
}

void setText(Node& content, int tag, const std::string& text)
{
    if (auto* label = content.childByTag<Label>(tag))
        label->setText(text);
}

/// The bar of a row's progress, centred in its holder.
void showProgress(Node& content, int percent)
{
    // The text is set before the holder is looked up, so the percentage reads correctly even where
    // no bar can be made.
    setText(content, kTagPercent, std::to_string(percent) + "%");
    Node* holder = content.childByTag(kTagProgress);
    // The sheet has to be registered before the bar's frame is asked for by name.
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    ProgressBar* bar =
        holder ? ProgressBar::create(Sprite::createWithFrameName("ui__battle__progress1.png")) : nullptr;
    if (!bar)
        return;
    bar->setDirection(ProgressBar::Direction::LeftToRight);
    bar->setPercentage(float(percent));
    bar->setPosition(holder->localBounds().center());
    holder->addChild(bar);
}

std::string itemName(const std::string& id)
{
    return DatModuleUtil::localized(DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, id),
                                    "name");
}

/// "name x count" of each reward of an achievement, joined by ", ".
std::string rewardsText(const Value& row)
{
    std::string text;
    for (int k = 1; k <= 5; ++k) {
        const Value& item = row["item" + std::to_string(k)];
        // Reward slots may have gaps: an empty or "0" id is passed over and leaves no stray comma.
        // Slots 1 and 3 filled give "A x 2, B x 1".
        const std::string& id = item["id"].getString();
        if (id.empty() || id == "0")
            continue;
        text += (text.empty() ? "" : ", ") + itemName(id) + " x " + item["count"].getString();
    }
    return text;
}

void nudge(Node* guide)
{
    Node* pointer = guide ? guide->childByTag(kTagPointer) : nullptr;
    if (!pointer)
        return;
    // The page can be switched many times; without this stop each switch would add another endless
    // movement to the same pointer. One round goes 10 to the right in half a second and back in a
    // quarter.
    pointer->stopAllActions();
    pointer->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.25f, {-10, 0})})));
}

} // namespace

void CMAchievement::bind(Binder& file)
{
    BIND_MEMBER(file, m_pVListItems);
    BIND_MEMBER(file, m_pNodeTask);
    BIND_MEMBER(file, m_pTaskLists);
    BIND_MEMBER(file, m_pNodeTutorial0);
    BIND_MEMBER(file, m_pNodeTutorial1);
    BIND_MEMBER(file, m_pMenuTask);
    BIND_MEMBER(file, m_pMenuAchievement);
    BIND_MEMBER(file, m_pNodeAchievement);
    BIND_BUTTON(file, CMAchievement, onDoNothing);
    BIND_BUTTON(file, CMAchievement, onButtonCloseForm);
    BIND_BUTTON(file, CMAchievement, onButtonSwichType);
    BIND_BUTTON(file, CMAchievement, onMainSwitchType);
}

void CMAchievement::onLoaded()
{
    for (YKVList* list : {m_pVListItems.get(), m_pTaskLists.get()}) {
        if (!list)
            continue;
        // Both lists go without a scroll knob and clip their rows to their own area, which is why
        // alerts are put on the menu and not in a row.
        list->setKnobImage(nullptr);
        list->setIsClippingEnabled(true);
    }
}

void CMAchievement::onEnter()
{
    Layer::onEnter();
    // Null when the parent is no CityHud. Every later use tests for that, and the steps that need
    // the town are then skipped.
    _cityHud = dynamic_cast<CityHud*>(parent());
    // Entering also starts the request for the current page if its data has not arrived yet.
    switchMainType(_page);
}

void CMAchievement::onExit()
{
    // The tutorial goes on only when this menu leaves by itself; when the HUD is going too, there
    // is nothing left to show it on.
    if (CityHud* hud = _cityHud.get(); hud && hud == parent() && !isLeavingWithParent(*this))
        hud->popupTutorialIfAvailable();
    Layer::onExit();
}

void CMAchievement::onButtonCloseForm()
{
    closeMenu(this);
}

void CMAchievement::onMainSwitchType(Node* sender)
{
    playClick();
    // The two page buttons carry the page's number as their tag.
    if (sender)
        switchMainType(sender->tag());
}

void CMAchievement::switchMainType(int page)
{
    // Any other tag leaves the current page as it is.
    if (page != kPageTasks && page != kPageAchievements)
        return;
    _page = page;
    const bool tasks = page == kPageTasks;
    m_pNodeTask->setVisible(tasks);
    m_pNodeAchievement->setVisible(!tasks);
    // The button of the page on show is disabled, the other one enabled.
    m_pMenuTask->setEnabled(!tasks);
    m_pMenuAchievement->setEnabled(tasks);
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // Failed replies are passed to the handlers, which place the alert on this menu themselves.
    options.alertOnFailure = false;
    options.handleFailure = true;
    if (tasks) {
        if (_tasksLoaded)
            return;
        // A task counts as answered only with a "result" of exactly 1.
        options.requireResultOne = true;
        ask(this, &CMAchievement::onTaskList, "task.get_task_list", {}, options);
        return;
    }
    if (!_achievementsLoaded)
        ask(this, &CMAchievement::onAchievementList, "achievement.get_all", {}, options);
    // The guide stands at a fixed place, so the list must not scroll away beneath it during the
    // tutorial.
    if (_tutorialAchievement && m_pVListItems)
        m_pVListItems->isScrollEnabled = false;
    // Both guides start hidden. The first appears when a claimable row is built, the second after
    // a reward has been claimed.
    for (Node* guide : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get()}) {
        guide->setVisible(false);
        nudge(guide);
    }
}

const Value& CMAchievement::getTaskData(int id) const
{
    return taskEntry(playerState()["task"]["list"], id);
}

void CMAchievement::alertOnMenu(const Value& response)
{
    showAlertOn(this, errorTextFor(response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu);
}

void CMAchievement::onTaskList(const Reply& reply)
{
    // Set whatever the result, so a refused list is not asked for again by this menu.
    _tasksLoaded = true;
    const std::int64_t result = reply["result"].getInt64();
    // A result of 0 brings the alert; any other value but 1 ends here silently, with the list
    // unchanged.
    if (result == 0)
        return alertOnMenu(reply.response);
    if (result != 1 || !m_pTaskLists)
        return;
    // One copy of the row's scene file is read just for its size. The list can then be laid out
    // with empty rows, whose content the creator adds later.
    Node* sizing = readMenuFileAsLaidOut(kRowFile, this);
    const Size rowSize = sizing ? sizing->contentSize() : Size{};
    m_pTaskLists->clear();
    for (const std::size_t at : taskOrder(taskRows(), playerState()["task"]["list"])) {
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setUserObject(make<RowIndex>(std::to_string(at)));
        row->setCreator([this](YKListNode* node) { onCreateTaskCell(node); });
        m_pTaskLists->appendChild(row);
    }
}

void CMAchievement::onCreateTaskCell(YKListNode* row)
{
    const Value& task = taskRows()[indexOf(row)];
    Node* content = row ? readMenuFileAsLaidOut(kRowFile, this) : nullptr;
    if (!content)
        return;
    setText(*content, kTagName, DatModuleUtil::localized(task, "Name"));
    setText(*content, kTagDesc, DatModuleUtil::localized(task, "Desc"));
    setText(*content, kTagReward,
            itemName(task["BonusItem"]["id"].getString()) + " x " + task["BonusItem"]["num"].getString());
    const Value& entry = getTaskData(number(task["ID"]));
    // A task that the player has no entry for counts as open, the same rule that taskOrder sorts
    // by.
    const int status = entry.isNull() ? kOpen : entry["status"].getInt();
    if (status == kOpen) {
        show(*content, {kTagProgress, kTagPercent, kTagOpenTask, kTagGoMenu, kTagGoCaption}, true);
        // Each branch sets both the shown and the hidden parts, since the scene file holds the
        // parts of every state at once.
        show(*content,
             {kTagTaken, kTagClaimable, kTagClaimCaption, kTagTakenCaption, kTagClaimMenu, kTagFinishedTask},
             false);
        showProgress(*content, taskPercent(task, entry));
        if (MenuItem* go = buttonOf(*content, kTagGoMenu, kTagGoButton)) {
            go->setVisible(true);
            go->setHandler("opentTargetTask", [this](Node* sender) { opentTargetTask(sender); });
        }
    } else if (status == kDone) {
        show(*content, {kTagClaimable, kTagClaimMenu, kTagFinishedTask}, true);
        show(*content,
             {kTagTaken, kTagOpenTask, kTagGoMenu, kTagClaimCaption, kTagTakenCaption, kTagGoCaption,
              kTagProgress, kTagPercent},
             false);
        if (MenuItem* claim = buttonOf(*content, kTagClaimMenu, kTagClaimButton)) {
            claim->setVisible(true);
            claim->setHandler("onButtonGetTaskReward", [this](Node* sender) { claimTask(sender); });
        }
    } else if (status == kTaken) {
        show(*content,
             {kTagOpenTask, kTagClaimable, kTagGoMenu, kTagClaimCaption, kTagClaimMenu, kTagGoCaption,
              kTagProgress, kTagPercent, kTagFinishedTask},
             false);
        show(*content, {kTagTaken, kTagTakenCaption}, true);
    }
    // The tag lets claimTask and revalidate find the content again.
    row->addChild(content, 0, kTagContent);
}

void CMAchievement::claimTask(Node* sender)
{
    playClick();
    Node* listRow = listRowOf(sender);
    const Value& task = taskRows()[indexOf(listRow)];
    // A row that leads to no task sends nothing, and its button stays visible.
    if (!task.isObject() || !listRow)
        return;
    // Hidden before the request goes out, so a second tap cannot claim the same reward again while
    // the reply is pending.
    sender->setVisible(false);
    AskOptions options;
    options.requireResultOne = true;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // The row is held weakly because the list may drop it before the reply comes. The handler then
    // finds null and skips the row but still refreshes the HUD.
    askServer(
        this,
        [this, row = WeakPtr<Node>(listRow->childByTag(kTagContent))](const Reply& reply) {
            onTaskReward(row, reply);
        },
        "task.get_task_reward", {task["ID"]}, options);
}

void CMAchievement::onTaskReward(WeakPtr<Node> row, const Reply& reply)
{
    Node* content = row.get();
    if (!reply.succeeded()) {
        // The claim button stays hidden until the list is built again. The alert goes on the menu, where
        // the list's clipping cannot cut it or its button.
        if (reply["result"].getInt64() == 0)
            alertOnMenu(reply.response);
        return;
    }
    // The row changes its look where it stands. It moves to the group of taken tasks only when the
    // list is next built.
    if (content) {
        show(*content,
             {kTagOpenTask, kTagClaimable, kTagGoMenu, kTagClaimCaption, kTagClaimMenu, kTagGoCaption,
              kTagProgress, kTagPercent, kTagFinishedTask},
             false);
        show(*content, {kTagTaken, kTagTakenCaption}, true);
    }
    if (CityHud* hud = _cityHud.get())
        hud->revalidate();
}

void CMAchievement::opentTargetTask(Node* sender)
{
    playClick();
    const Value& task = taskRows()[indexOf(listRowOf(sender))];
    // Without an entry the code stays empty and the level 0, so the level check passes, no
    // shortcut matches and the tap merely closes the menu.
    const bool entered = !getTaskData(number(task["ID"])).isNull();
    const std::string code = entered ? task["target"].getString() : std::string();
    const int level = entered ? number(task["level"]) : 0;
    // A headquarters below the task's level gets the hint and keeps this menu open: level 8
    // against a task of level 10 stops here.
    if (playerState()["city"]["hq"]["lv"].getInt() < level) {
        showAlertOn(this, fillText(DatModuleUtil::getString("level_limit"), {std::to_string(level)}),
                    kPlaceOnMenu);
        return;
    }
    const Shortcut shortcut = shortcutFor(code);
    switch (shortcut.kind) {
    case Shortcut::kBuilding:
        workBuildUnitTask(shortcut.target);
        break;
    case Shortcut::kStore:
        workOpenStore();
        break;
    case Shortcut::kMenu:
        if (CityHud* hud = _cityHud.get())
            hud->openBuildingMenu(shortcut.target.c_str());
        break;
    case Shortcut::kArena:
        // The arena is entered only if its scene has been registered.
        if (SceneRegistry::has(kSceneArena)) {
            TransitionScene* transition = TransitionScene::create();
            transition->setNextScene(kSceneArena, -1);
            Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
        }
        break;
    case Shortcut::kNone:
        break;
    }
    // Closing comes last because the shortcuts still need this menu's parent to open on.
    closeMenu(this, false);
}

void CMAchievement::workOpenStore()
{
    if (Node* host = parent())
        CMStore::openOn(host, CMStore::kTabSamuri, kPlaceOnMenu);
}

void CMAchievement::workBuildUnitTask(const std::string& key)
{
    CityHud* hud = _cityHud.get();
    // The town is the HUD's parent, so this shortcut does nothing where the menu was opened
    // outside the town.
    auto* city = hud ? dynamic_cast<CityCore*>(hud->parent()) : nullptr;
    if (!city)
        return;
    const Value& row =
        DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_cityTable["base"]["base"], key);
    const std::string& file = row["menu"].getString();
    // The building must stand in the town for its menu to open. The first unit with the key ends
    // the search, even when the table names no menu file for it.
    for (const RefPtr<BuildingUnit>& unit : city->getUnits()) {
        if (!unit || unit->getUnitKey() != key)
            continue;
        // The building menus are windows of the whole screen, so the menu stands where a tap on the
        // building puts it.
        if (Node* menu = file.empty() ? nullptr : readMenuFile(file, this))
            showMenu(hud, menu, kPlaceSheet);
        return;
    }
}

void CMAchievement::onAchievementList(const Reply& reply)
{
    _tab = 1;
    if (reply.succeeded()) {
        Value& rows = missionRows();
        for (const auto& [id, standing] : reply["data"].getObject()) {
            // A negative position means that the table has no row for the id; such standings are
            // skipped.
            const int at = DatModuleUtil::getValueByIndex(rows, id);
            if (at < 0 || std::size_t(at) >= rows.size())
                continue;
            Value& row = rows.element(std::size_t(at));
            row.member("_status") = standing["status"].getInt();
            // An achievement that counts nothing has no current number and shows no bar.
            row.member("_current_num") = standing["current_num"];
            row.member("_target_num") = standing["target_num"];
        }
        // Grouping reads the statuses just merged, and switchTab below reads the groups, so the
        // order of these steps matters.
        list();
    } else {
        alertOnMenu(reply.response);
    }
    // Runs after a failure too, which sets the tab buttons and leaves the list with whatever
    // groups exist.
    switchTab(_tab);
    _achievementsLoaded = true;
}

void CMAchievement::list()
{
    // The old rows go before the groups they were made from are replaced.
    if (m_pVListItems)
        m_pVListItems->clear();
    _groups = achievementGroups(missionRows());
}

void CMAchievement::onButtonSwichType(Node* sender)
{
    playClick();
    if (sender)
        switchTab(sender->tag());
}

void CMAchievement::switchTab(int tab)
{
    if (tab < 1 || tab > kTabs || !m_pVListItems)
        return;
    _tab = tab;
    Node* outer = childByTag(kTagTabs);
    Node* tabs = outer ? outer->childByTag(kTagTabs) : nullptr;
    for (int k = 1; k <= kTabs; ++k) {
        Node* menu = tabs ? tabs->childByTag(k) : nullptr;
        // Menu and item share the tab's number as tag; the chosen tab's item is disabled so that
        // it cannot be tapped again.
        if (auto* item = menu ? menu->childByTag<MenuItem>(k) : nullptr)
            item->setEnabled(k != tab);
    }
    Node* sizing = readMenuFileAsLaidOut(kRowFile, this);
    const Size rowSize = sizing ? sizing->contentSize() : Size{};
    m_pVListItems->clear();
    // A tab without rows has no key in the map; the lookup then adds an empty group and the list
    // stays empty.
    for (const std::string& index : _groups[std::to_string(tab)]) {
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setUserObject(make<RowIndex>(index));
        row->setCreator([this](YKListNode* node) { onCreate(node); });
        m_pVListItems->appendChild(row);
    }
    revalidate();
}

void CMAchievement::onCreate(YKListNode* row)
{
    const Value& mission = missionRows()[indexOf(row)];
    Node* content = row ? readMenuFileAsLaidOut(kRowFile, this) : nullptr;
    if (!content)
        return;
    setText(*content, kTagName, DatModuleUtil::localized(mission, "name"));
    setText(*content, kTagDesc, DatModuleUtil::localized(mission, "desc"));
    setText(*content, kTagReward, rewardsText(mission));
    // These two parts belong to tasks and are never shown for an achievement.
    show(*content, {kTagOpenTask, kTagFinishedTask}, false);
    if (mission["_current_num"].isNull()) {
        show(*content, {kTagProgress, kTagPercent}, false);
    } else {
        show(*content, {kTagProgress, kTagPercent}, true);
        showProgress(*content,
                     percentOf(mission["_current_num"].getInt64(), mission["_target_num"].getInt64()));
    }
    showAchievementLook(*content, mission);
    row->addChild(content, 0, kTagContent);
    if (m_pNodeTutorial0 && m_pNodeTutorial0->parent()) {
        // Any claimable row that is built during the tutorial brings up the first guide.
        if (_tutorialAchievement && mission["_status"].getInt() == kDone)
            m_pNodeTutorial0->setVisible(true);
        // Drawn above the rows that are built after it.
        RefPtr<Node> guide = m_pNodeTutorial0;
        Node* holder = guide->parent();
        // The local RefPtr keeps the guide alive between its removal and its return to the same
        // holder with the same order and tag.
        guide->removeFromParent(false);
        holder->addChild(guide.get(), guide->zOrder(), guide->tag());
    }
}

void CMAchievement::showAchievementLook(Node& content, const Value& row)
{
    // Everything is hidden first, because this also runs on rows already built, where the parts of
    // the former status are still visible. An open achievement that is not of the link kind then
    // shows none of them.
    show(content,
         {kTagClaimable, kTagClaimCaption, kTagGoMenu, kTagTaken, kTagTakenCaption, kTagClaimMenu,
          kTagGoCaption},
         false);
    const int status = row["_status"].getInt();
    if (row["mtype"].getString() == kLinkKind && status == kOpen) {
        show(content, {kTagGoCaption, kTagClaimMenu}, true);
        centreVertically(content, kTagGoCaption);
        // The menus swap roles compared with the task list: here the claim menu carries the link,
        // and below the go menu carries the claim.
        if (MenuItem* link = buttonOf(content, kTagClaimMenu, kTagClaimButton)) {
            link->setVisible(true);
            link->setHandler("onButtonComplete", [this](Node* sender) { completeLink(sender); });
        }
    } else if (status == kDone) {
        show(content, {kTagClaimable, kTagClaimCaption, kTagGoMenu}, true);
        centreVertically(content, kTagClaimCaption);
        if (MenuItem* claim = buttonOf(content, kTagGoMenu, kTagGoButton)) {
            claim->setVisible(true);
            claim->setHandler("onButtonBonus", [this](Node* sender) { claimAchievement(sender); });
        }
    } else if (status == kTaken) {
        show(content, {kTagTaken, kTagTakenCaption}, true);
    }
}

void CMAchievement::revalidate()
{
    if (!m_pVListItems)
        return;
    // Rows not yet built are passed over, since onCreate reads the same table and gives them the
    // current look when their turn comes.
    for (Node* cell : m_pVListItems->getVisibleCells()) {
        auto* row = dynamic_cast<YKListNode*>(cell);
        Node* content = row && row->isBuilt() ? row->childByTag(kTagContent) : nullptr;
        if (content)
            showAchievementLook(*content, missionRows()[indexOf(row)]);
    }
}

void CMAchievement::claimAchievement(Node* sender)
{
    sendForRow(sender, "achievement.bonus", true);
}

void CMAchievement::completeLink(Node* sender)
{
    // The page opens right after the request is sent, without waiting for the reply. A null
    // mission, from a button without a valid row, fails the kind test and opens nothing.
    const Value& mission = sendForRow(sender, "achievement.complete", false);
    // Only a web page is opened, and never through anything that would run the table's text.
    const std::string& link = mission["var1"].getString();
    if (mission["mtype"].getString() == kLinkKind && DeviceModule::isWebLink(link))
        DeviceModule::openURL(link);
}

// Sends the achievement's id and returns its table row, or null if there is none. The row's status
// is left alone here; onAchievementDone changes it once the server has answered.
const Value& CMAchievement::sendForRow(Node* sender, const char* request, bool claimed)
{
    playClick();
    const Value& mission = missionRows()[indexOf(listRowOf(sender))];
    if (!mission.isObject())
        return Value::null();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // The flag travels with the callback because both requests share one handler: true for a
    // claimed reward, false for a completed link.
    askServer(
        this, [this, claimed](const Reply& reply) { onAchievementDone(reply, claimed); }, request,
        {mission["id"]}, options);
    return mission;
}

void CMAchievement::onAchievementDone(const Reply& reply, bool claimed)
{
    Value& rows = missionRows();
    // The id is taken from the request that the reply answers, so the handler does not depend on
    // the list row, which may be gone by now.
    const int at = DatModuleUtil::getValueByIndex(rows, reply.request[1].getString());
    if (at >= 0 && std::size_t(at) < rows.size())
        // As a whole number: the status is read back as one.
        rows.element(std::size_t(at)).member("_status") = int(claimed ? kTaken : kDone);
    // A completed link now offers its reward, and a claimed row shows as taken. Both keep their
    // place in the tab, as the groups are not computed again here.
    revalidate();
    // The parent is tested as a NUIHud and not through _cityHud, so the refresh and the splash
    // text are not tied to the town's HUD.
    if (auto* hud = dynamic_cast<NUIHud*>(parent())) {
        hud->revalidate();
        hud->showSplashText(DatModuleUtil::getString("item_hint_101"));
    }
    // Claiming, not completing a link, moves the tutorial from the first guide to the second.
    if (claimed && _tutorialAchievement) {
        m_pNodeTutorial0->setVisible(false);
        m_pNodeTutorial1->setVisible(true);
    }
}
