#pragma once

#include "Json/Value.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// Answers the questions that menus ask of the data store. What is missing reads as 0, empty or false.
class DatModuleUtil {
public:
    using Value = JsonBox::Value;

    // Rows. A row matches by its "ID" or its "id"; the first match wins.

    static const Value& getValueByID(const Value& rows, const std::string& key);
    static const Value& getValueByID(const Value& rows, int key);
    static Value getValueByIDReadOnly(const Value& rows, const std::string& key)
    {
        return getValueByID(rows, key);
    }
    static Value getValueByIDReadOnly(const Value& rows, int key) { return getValueByID(rows, key); }
    /// The number of rows when none matches.
    static int getValueByIndex(const Value& rows, const std::string& key);
    static int getValueByIndex(const Value& rows, int key)
    {
        return getValueByIndex(rows, std::to_string(key));
    }
    /// The row of a table that keeps its rows at "base"."base".
    static const Value& tableRow(const Value& table, const std::string& key);
    /// A building's rows, one for each level.
    static const Value& getDataBase(const std::string& building);

    // Tables keep most of their numbers as texts.

    static int intOf(const Value& text);
    static float floatOf(const Value& text);
    /// The row's field in the current language.
    static const std::string& localized(const Value& row, const std::string& field);

    // Texts and times.

    static std::string getString(const std::string& id);
    /// "01:02:05"; the hours have no upper bound.
    static std::string getTimeString(double seconds);
    /// "02:05": only what lies below a whole hour.
    static std::string getTimeStringMinute(double seconds);
    /// In words. `dropSeconds` applies only from one day on.
    static std::string getTimeStringDHMS(double seconds, bool dropSeconds);
    static std::string getDateString(long time);
    static std::string getDate(long time);
    static std::string getTime(long time);
    static std::string getPercentage(float share, int /*unused*/ = 0);
    /// Seconds since a time of the server's clock; negative while it lies ahead. A time too far off either
    /// way gives ±(2³¹ − 1), so that what is worked out from it cannot overflow.
    static long getTimeDiffBetweenNowAndServerTime(long serverTime);
    static int getCharCountInUTF8String(const std::string& text);
    /// Appends each character and returns their number. A stray byte counts as a character.
    static int getCharArrayInUTF8String(const std::string& text, JsonBox::Array* out);
    static void printJsonValue(const std::string& label, const Value& value);
    /// 1, 0 or -1 as `current` is newer, the same or older, over the positions that both have.
    static int compareVersion(const std::string& current, const std::string& server);

    // Samurai. "Base" is what the troop gives, "additive" what comes on top of it.

    static int getMaxHp(const Value& record);
    static int getBaseAtk(const Value& record);
    static int getBaseDef(const Value& record);
    static int getAdditiveAtk(const Value& record);
    static int getAdditiveDef(const Value& record);
    static int getMaxHpByUUID(const std::string& uid) { return getMaxHp(ownedSamuri(uid)); }
    static int getBaseAtkByUUID(const std::string& uid) { return getBaseAtk(ownedSamuri(uid)); }
    static int getBaseDefByUUID(const std::string& uid) { return getBaseDef(ownedSamuri(uid)); }
    static int getAdditiveAtkByUUID(const std::string& uid) { return getAdditiveAtk(ownedSamuri(uid)); }
    static int getAdditiveDefByUUID(const std::string& uid) { return getAdditiveDef(ownedSamuri(uid)); }
    static int getMaxExpByLevel(int level);
    static int getLevelByExp(const std::string& templateId, int exp);
    static std::string getHeadIconFilenameBySamuriID(const std::string& templateId);
    static bool isVassal(const std::string& uid);
    /// True when a samurai wears the item.
    static bool getIsInUse(const std::string& itemUid);
    /// The player's record of a samurai; null when there is none.
    static const Value& ownedSamuri(const std::string& uid);
    /// The unique ids in the corps' occupied slots.
    static std::vector<std::string> corpsMembers();
    static std::vector<std::string> vassals();

    // What a stationed samurai gives, in percent.

    static float getStationEffectHouseCollect(const std::string& uid);
    static float getStationEffectBarrackArmyCost(const std::string& uid);
    static float getStationEffectHouseCollectCD(const std::string& uid);
    static float getStationEffectBarrackCollect(const std::string& uid);
    static float getCurrentStationEffectHouseCollect();
    static float getCurrentStationEffectBarrackArmyCost();
    static float getCurrentStationEffectHouseCollectCD();
    static float getCurrentStationEffectBarrackCollect();

    // Item icons. Each carries the id that it was asked for as its user object, an `ItemId`.

    static engine::Node* getNodeByItemUUID(const Value& items, const std::string& itemUid);
    static engine::Node* getNodeByItemUUID(const std::string& itemUid);
    static engine::Node* getNodeByItemIID(const std::string& templateId);

    // Family marks. False means that there is no such mark.

    static std::string getMarkIconFilename(const std::string& markId, unsigned level);
    static bool getMarkEffects(const std::string& markId, unsigned level, std::string& dec,
                               std::string& skill1Name, std::string& skill1Desc, std::string& skill2Name,
                               std::string& skill2Desc);
    /// Whether each of the samurai that the mark asks for serves in the corps or as a vassal.
    static bool getMarkStatus(const std::string& markId, bool& has1, bool& has2, bool& has3);
    static bool getMarkSamuriNames(const std::string& markId, std::string& name1, std::string& name2,
                                   std::string& name3);

    // Push rewards, the tutorial and the router script's settings.

    static void getPushRewardInfo(const std::string& rewardId, std::string& name, std::string& image,
                                  std::string& count, std::string& desc);
    static std::string generateNotifcationContent(const std::string& name);
    static bool isInTutorial();
    static std::string getFromThirdPlatformID() { return routerSetting("From_Third_Platform_id"); }
    static std::string getProtocolType() { return routerSetting("ProtocolType"); }
    static std::string getLoginPHP() { return routerSetting("Login_PHP"); }
    static std::string getChannelType() { return routerSetting("ChannelType"); }
    static std::string getTalkingDataChannelID() { return routerSetting("TalkingDataChannelID"); }

private:
    struct StationEffects;

    static StationEffects getStationEffectImpl(const std::string& uid);
    static std::string routerSetting(const char* name);
};
