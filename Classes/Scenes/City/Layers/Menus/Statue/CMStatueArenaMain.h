/*
 * Declares the page that holds the country war's state and the nodes that show it. Each of the
 * three reply handlers takes a Reply, the JSON state is kept in _countryInfo, and the show and
 * revalidate methods are declared apart from the request, so drawing has its own entry points.
 * Rows for the page's lists go through callbacks that take a YKListNode. Button handlers are
 * public, while the refresh steps stay private to the page.
 */
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/ArenaPurse.h"

namespace engine {
// Forward declarations are enough here because the header uses these classes through pointers and
// RefPtr members alone; a source file that calls into one of them has to include its header.
class ControlButton;
class Label;
class MenuItem;
class Sprite;
}
class YKHList;
class YKListNode;
class YKVList;
struct Reply;

/// The weekly country war: who has signed up, the player's rounds and their replays, the corps signed
/// up with, the last winner and the rewards of each placing. The server decides everything; the page
/// asks for the state, signs the player up and plays the replays.
class CMStatueArenaMain : public engine::Layer, public engine::Bindable, public ArenaPurse {
public:
    static constexpr MenuSpec kMenu{"arena_arena.ccbi", Place{5, 5}};
    static constexpr const char* kEntrantFile = "menu_statue_samuri_item.ccbi";
    static constexpr const char* kRoundFile = "menu_statue_battle_item.ccbi";
    static constexpr const char* kRewardFile = "arena_arena_reward.ccbi";
    // The values start at 1, so a zero names no tab.
    enum Tab { kTabEntrants = 1, kTabMyBattle = 2, kTabMyCorps = 3 };

    static CMStatueArenaMain* create() { return engine::make<CMStatueArenaMain>(); }

    void onArenaData(const Reply& reply);
    void onJoinArena(const Reply& reply);
    void onReplayData(const Reply& reply);

    void onButtonJoinArena();
    void onButtonJoin();
    void onButtonMyBattle();
    void onButtonOnSamuri();
    // Takes a plain int, so the compiler doesn't check that the value is one of Tab's; a caller
    // should pass an enumerator, which converts by itself.
    void onButtonSwitch(int tab);
    void onButtonReward();
    void onButtonStore();
    void onButtonSamuri();
    void onButtonFormation();
    void onButtonInfo();
    void onButtonBack();
    void onButtonCheckJiangjun();
    void onButtonCheckArena();
    void onDetailButtonClicked(engine::Node* sender);
    void onReplayButtonClicked(engine::Node* sender);
    void showBoardcast();

    // Hands out a reference to the page's own member, not a copy: it is valid only while the page
    // lives and follows later changes to the state, so a caller that needs the data longer has to
    // copy it.
    const JsonBox::Value& countryInfo() const { return _countryInfo; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    // Private here, yet still callable through the base that declares it, since access is checked
    // against the static type of the call.
    void bind(engine::Binder& file) override;
    void requestState(bool overlay);
    void showState();
    void revalidate();
    void updatePlayerArenaInfo();
    void revalidateList(int tab);
    void revalidateFormation();
    void onListNodeCreate(YKListNode* node);
    void onListNodeCreate1(YKListNode* node);
    void openMenuOnArena(const std::string& file);
    /// Another player's corps, read only, over the page.
    void showFormationOf(const std::string& uid, bool topPlayer);

    // Starts as a default Value, so its content alone doesn't tell whether the server has
    // answered; _hasState is kept for that.
    JsonBox::Value _countryInfo;
    /// A state has come at least once: a refusal after it keeps what it showed.
    bool _hasState = false;

    // The RefPtr members share ownership of their nodes: one taken out of the scene tree stays
    // alive for as long as the page holds it.
    engine::RefPtr<engine::Node> m_pNodeBottomRight;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Node> m_pNodeBG;
    engine::RefPtr<engine::Node> m_pNodeFormation;
    engine::RefPtr<engine::Label> _labelDailyScore;
    engine::RefPtr<engine::Label> _labelWeeklyScore;
    engine::RefPtr<engine::Label> _labelCurrentRank;
    engine::RefPtr<engine::Label> _labelDailyScoreValue;
    engine::RefPtr<engine::Label> _labelWeeklyScoreValue;
    engine::RefPtr<engine::Label> _labelCurrentRankValue;
    engine::RefPtr<engine::Label> _labelRank;
    engine::RefPtr<engine::Label> _arenaStartDay;
    engine::RefPtr<YKVList> m_pSamuriList;
    engine::RefPtr<YKHList> m_pBattleList;
    engine::RefPtr<engine::ControlButton> _btnMenuHome;
    engine::RefPtr<engine::ControlButton> _btnMenuForm;
    engine::RefPtr<engine::ControlButton> _btnMenuSamuri;
    engine::RefPtr<engine::Label> _labelResulte;
    engine::RefPtr<engine::Label> _labelResulte1;
    engine::RefPtr<engine::Node> m_pNodeBoardcast;
    engine::RefPtr<engine::MenuItem> m_pButtonJoin;
    engine::RefPtr<engine::MenuItem> m_pButtonMyBattle;
    engine::RefPtr<engine::MenuItem> m_pButtonOnSamuri;
    engine::RefPtr<engine::Node> p_Vlistnode;
    engine::RefPtr<engine::Node> p_Hlistnode;
    engine::RefPtr<engine::Label> _topUserName;
    engine::RefPtr<engine::Label> _topServerName;
    engine::RefPtr<engine::Sprite> _topHeader;
    engine::RefPtr<engine::MenuItem> m_pMenuItemJoin;
    engine::RefPtr<engine::Label> m_pLabelJoin;
};
using CMStatueArenaLoader = engine::LoaderFor<CMStatueArenaMain>;
