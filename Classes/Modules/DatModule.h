#pragma once

#include "Engine/Base/Ref.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

/// The client's one data store: the configuration tables, the login replies and the player state.
class DatModule : public engine::Ref {
public:
    static DatModule* sharedDatModule();
    /// Lets go of the store; the next access makes an empty one.
    static void purgeDatModule();

    bool init() override;

    /// Chooses the language, whose texts are the table fields ending in `postfix`, and its font.
    void setPostfix(const std::string& postfix);
    const std::string& getPostfix() const { return _postfix; }
    const std::string& getTtfFontName() const { return _ttfFontName; }

    /// A missing file leaves `target` as it was; a broken one makes it null.
    static void loadJsonFile(const char* path, JsonBox::Value* target);
    /// Gives the table a member "dict" that maps each row's id to its position in "base"."base".
    static void genDictData(JsonBox::Value* table);

    void loadStringData();
    void loadStyleData();
    void loadCityData();
    void loadStoryData();
    void loadEffectsData();
    /// Every table but the strings, the city and the story. It must wait until the updater has finished.
    void loadGlobalData();

    /// The building's rows, one for each level; null for an unknown building.
    const JsonBox::Value& getBuildingInfo(const char* name) const;
    /// Levels count from 1; null for one that the table does not have.
    const JsonBox::Value& getBuildingData(const char* name, int level) const;

    /// What one arena battle costs with the present corps.
    int calculateArenaBattleCost() const;
    /// True within the event's window, which comes again every week.
    bool isEventAvailable(const std::string& eventId) const;
    /// True while some open level has hardly been begun.
    bool checkNewLevels() const;

    int getServerIndex() const { return _serverIndex; }
    int getServerID() const;
    const std::string& getServerName() const;

    /// True for null, [] and {}: the values by which a patch deletes a member.
    static bool isNull(const JsonBox::Value& value);
    /// Merges a server's patch into `target`, of which it must not be a part. Arrays never shrink.
    static void updateUserDataServer(JsonBox::Value& target, const JsonBox::Value& patch);

    // Messages and broadcasts that come with the replies.

    /// Files new messages before the stored ones, keeping the newest 100. Gives how many came.
    int processMessages(JsonBox::Array newMessages);
    /// Queues them for the tickers. Gives how many came.
    int processBroadcasts(const JsonBox::Array& newBroadcasts);
    int getLastMessageTimeStamp() const;
    void markAllMessagesAsRead();
    /// A message without a status counts as unread.
    int getNumOfNewMessages() const;
    /// The message's template with its values filled in. A numeric "id" becomes text in the message.
    std::string getMessageString(JsonBox::Value& message) const;
    std::string getBroadcastString(JsonBox::Value& broadcast) const;
    std::string getPlayerInfoString(const std::string& id) const;
    bool isVerifiedEmail() const;
    /// The reminder that the e-mail address still waits for its verification.
    static constexpr const char* kVerifyReminder = "快来呀，完善信息送小判，人人都有份!";

    // Once a second while the game runs, the push reward follows the server's window: "PUSH_REWARD"
    // when it opens, "PUSH_REWARD_INVALID" when it is not open, each posted once.

    void schedulePushReward();
    void unschedulePushReward();
    bool isPushRewardScheduled() const { return _pushRewardScheduled; }
    void updatePushReward();
    /// The answer to "notification.get_current_notification": the next window, when there is one.
    void onUpdatePushReward(engine::Node* sender, void* data);
    /// The same for the reminder to verify the e-mail address, which posts "PUSH_VERIFY_INVALID".
    void schedulePushVerify();
    void unschedulePushVerify();
    bool isPushVerifyScheduled() const { return _pushVerifyScheduled; }
    void updatePushVerify();

    // The analytics session: one from the player's entry to the logout.

    void logEvtlogin();
    /// Closes the session; gives its length in milliseconds, or 0 when nobody hears of it.
    int logEvtlogout();
    void logEvtPurchase(const JsonBox::Value& values);
    void updateOnlineDuration();

    /// A JSON array of {"code", "host", "port"}.
    void setProxyServerList(const std::string& json);
    /// Chooses the listed proxy of that code; asserts when there is none.
    void setProxyURL(int code);
    const std::string& getProxyURL() const { return _proxyURL; }

    // Configuration tables, null until loaded. DatModuleTables.cpp names their files.
    JsonBox::Value _stringTable;
    JsonBox::Value _cityTable;
    JsonBox::Value _storyTable;
    JsonBox::Value _styleTable;
    JsonBox::Value _unitFormationTable;
    JsonBox::Value _soldierTable;
    JsonBox::Value _streeTable;
    JsonBox::Value _samuriTable;
    JsonBox::Value _dailyBonusTable;
    JsonBox::Value _itemTable;
    JsonBox::Value _evolutionTable;
    JsonBox::Value _comboTable;
    JsonBox::Value _samuriExpTable;
    JsonBox::Value _formationTable;
    JsonBox::Value _adTable;
    JsonBox::Value _skillTable;
    JsonBox::Value _gskillTable;
    JsonBox::Value _techTable;
    JsonBox::Value _shopPage1Table;
    JsonBox::Value _hotShopTable;
    JsonBox::Value _shopPage2Table;
    JsonBox::Value _giftDailyTable;
    JsonBox::Value _missionTable;
    JsonBox::Value _effectsTable;
    JsonBox::Value _stageListTable;
    JsonBox::Value _eventStageListTable;
    JsonBox::Value _leaderboardTable;
    JsonBox::Value _eventsTable;
    JsonBox::Value _messageTemplates;
    JsonBox::Value _broadcastTemplates;
    JsonBox::Value _playerInfoTable;
    JsonBox::Value _sboardTable;
    JsonBox::Value _faqTable;
    JsonBox::Value _titleTable;
    JsonBox::Value _firstRechargeTable;
    JsonBox::Value _taskTable;
    JsonBox::Value _markTable;
    JsonBox::Value _markExpTable;
    JsonBox::Value _pushRewardTable;
    JsonBox::Value _vassalTable;
    JsonBox::Value _vassalSkillTable;
    JsonBox::Value _vassalTreeTable;
    JsonBox::Value _promotionTable;
    JsonBox::Value _slotsTable;
    JsonBox::Value _signInTable;
    /// The table of each family mark, by mark id.
    JsonBox::Value _markDetails;
    /// The level files read so far, by path; emptied whenever the tables are loaded again, as after an update.
    JsonBox::Object _levelFiles;

    // What the login leaves behind.
    JsonBox::Value _routerData;
    JsonBox::Value _visitorData;
    JsonBox::Value _loginData;
    /// The chosen server's position in the list of `_loginData`.
    int _serverIndex = 0;
    JsonBox::Value _selectedServer;
    JsonBox::Value _gameServerSession;
    /// The time stamped on the last batch sent, in microseconds; the next one is stamped later.
    std::int64_t _lastBatchStamp = 0;
    /// The version of the resource list, sent with every request.
    int _hotVersion = 0;

    /// The whole player state, patched by every reply.
    JsonBox::Value _userDataServer;
    /// The record that the battle scene plays next.
    JsonBox::Value _battleData;
    JsonBox::Value _pendingArenaBattle;
    JsonBox::Value _savedCorps;
    JsonBox::Value _boardData;
    JsonBox::Value _broadcastQueue;
    JsonBox::Value _backendBroadcast;
    JsonBox::Value _mailList;

    /// Set until the entry's "player.init" answer has been applied, so that no session opens before.
    bool _analyticsLoginBlocked = true;
    /// "svr", "uid", "login", "logingmt" and, from the logout, "online", "onlinegmt" and "duration".
    JsonBox::Value _analyticsSession;

private:
    std::string expandTemplate(JsonBox::Value& message, const JsonBox::Value& templates,
                               bool namesItems) const;
    void askForCurrentNotification();
    /// Brings the session's times up to now; gives the length in milliseconds.
    std::int64_t refreshOnlineDuration();

    void loadMarkDetails();
    void rankTitles();
    const JsonBox::Value& listedServer() const;

    std::string _postfix;
    std::string _ttfFontName;

    bool _pushRewardScheduled = false;
    bool _pushRewardPosted = false;
    bool _pushRewardInvalidPosted = false;
    bool _pushVerifyScheduled = false;
    bool _pushVerifyInvalidPosted = false;
    /// Ticks since the last question about the next window.
    int _pushCheckTicks = 0;
    bool _analyticsSessionOpen = false;

    JsonBox::Value _proxyList;
    std::string _proxyURL;
};

/// The data store, for code that reads its tables and replies.
inline DatModule& dataStore()
{
    return *DatModule::sharedDatModule();
}

/// The player state, which every reply's "base_data" keeps up to date.
inline JsonBox::Value& playerState()
{
    return DatModule::sharedDatModule()->_userDataServer;
}
