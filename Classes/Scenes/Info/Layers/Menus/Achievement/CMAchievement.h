#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
} // namespace engine
class CityHud;
class YKListNode;
class YKVList;
struct Reply;

/// The tasks and the achievements: each task's progress, its reward once finished and a shortcut to where it
/// is done; the achievements of the table in four tabs, with their rewards and the pages that link ones open.
class CMAchievement : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_achievement.ccbi", kPlaceMenu};
    enum Page : int { kPageTasks = 1, kPageAchievements = 2 };
    static constexpr int kTabs = 4;

    static CMAchievement* create() { return engine::make<CMAchievement>(); }

    void switchMainType(int page);
    void switchTab(int tab);
    /// Builds the groups of the achievement tabs.
    void list();
    /// Refreshes the achievement rows that are built.
    void revalidate();
    void onCreate(YKListNode* row);
    void onCreateTaskCell(YKListNode* row);
    /// The shortcut of an open task.
    void opentTargetTask(engine::Node* sender);
    void workBuildUnitTask(const std::string& key);
    void workOpenStore();
    /// The player's entry of a task, or null.
    const JsonBox::Value& getTaskData(int id) const;

    void onDoNothing() {}
    void onButtonCloseForm();
    void onButtonSwichType(engine::Node* sender);
    void onMainSwitchType(engine::Node* sender);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// The first-run tutorial's guide mode, set before the menu enters.
    bool _tutorialAchievement = false;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onTaskList(const Reply& reply);
    void onAchievementList(const Reply& reply);
    void onTaskReward(engine::WeakPtr<engine::Node> row, const Reply& reply);
    void onAchievementDone(const Reply& reply, bool claimed);
    void claimTask(engine::Node* sender);
    void claimAchievement(engine::Node* sender);
    void completeLink(engine::Node* sender);
    /// Sends the claim or the completion of the sender's row; the row, or null when it has none.
    const JsonBox::Value& sendForRow(engine::Node* sender, const char* request, bool claimed);
    /// The achievement row's buttons and looks for where it stands.
    void showAchievementLook(engine::Node& content, const JsonBox::Value& row);
    void alertOnMenu(const JsonBox::Value& response);

    engine::RefPtr<YKVList> m_pVListItems, m_pTaskLists;
    engine::RefPtr<engine::Node> m_pNodeTask, m_pNodeTutorial0, m_pNodeTutorial1, m_pNodeAchievement;
    engine::RefPtr<engine::MenuItem> m_pMenuTask, m_pMenuAchievement;
    int _page = kPageTasks;
    int _tab = 1;
    bool _achievementsLoaded = false;
    bool _tasksLoaded = false;
    engine::WeakPtr<CityHud> _cityHud;
    std::map<std::string, std::vector<std::string>> _groups;
};
