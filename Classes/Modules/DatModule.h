#pragma once

#include "Engine/Base/Ref.h"
#include "Modules/UpgradablePath.h"
#include "Json/Value.h"

#include <string>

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

    // What the login leaves behind.
    JsonBox::Value _routerData;
    JsonBox::Value _visitorData;
    JsonBox::Value _loginData;
    /// The chosen server's position in the list of `_loginData`.
    int _serverIndex = 0;
    JsonBox::Value _selectedServer;
    JsonBox::Value _gameServerSession;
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

private:
    void loadMarkDetails();
    void rankTitles();
    const JsonBox::Value& listedServer() const;

    std::string _postfix;
    std::string _ttfFontName;
};
