#include "Modules/DatModuleUtil.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Clock.h"
#include "Modules/DatModule.h"
#include "Modules/LuaLoader.h"

#include <algorithm>
#include <limits>
#include <bit>
#include <cstdlib>
#include <ctime>
#include <sstream>

using JsonBox::Value;

namespace {

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;
constexpr int kTutorialFinished = 11;

long wholeSeconds(double seconds)
{
    return seconds > 0 ? long(seconds) : 0;
}

std::string localTimeText(long time, const char* format)
{
    const std::tm local = engine::Clock::shared().toLocal(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

} // namespace

int DatModuleUtil::getValueByIndex(const Value& rows, const std::string& key)
{
    const auto names = [&](const Value& id) { return id.isString() && id.getString() == key; };
    const JsonBox::Array& list = rows.getArray();
    return int(
        std::ranges::find_if(list, [&](const Value& row) { return names(row["ID"]) || names(row["id"]); }) -
        list.begin());
}

const Value& DatModuleUtil::getValueByID(const Value& rows, const std::string& key)
{
    return rows[getValueByIndex(rows, key)];
}

const Value& DatModuleUtil::getValueByID(const Value& rows, int key)
{
    return getValueByID(rows, std::to_string(key));
}

const Value& DatModuleUtil::tableRow(const Value& table, const std::string& key)
{
    return getValueByID(table["base"]["base"], key);
}

const Value& DatModuleUtil::getDataBase(const std::string& building)
{
    return DatModule::sharedDatModule()->getBuildingInfo(building.c_str());
}

int DatModuleUtil::intOf(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

float DatModuleUtil::floatOf(const Value& text)
{
    return float(std::atof(text.getString().c_str()));
}

const std::string& DatModuleUtil::localized(const Value& row, const std::string& field)
{
    return row[field + DatModule::sharedDatModule()->getPostfix()].getString();
}

std::string DatModuleUtil::getString(const std::string& id)
{
    return localized(getValueByID(DatModule::sharedDatModule()->_stringTable["StringList"]["String"], id),
                     "string");
}

std::string DatModuleUtil::getTimeString(double seconds)
{
    return fmt::format("{:02}:{}", wholeSeconds(seconds) / kHour, getTimeStringMinute(seconds));
}

std::string DatModuleUtil::getTimeStringMinute(double seconds)
{
    const long rest = wholeSeconds(seconds) % kHour;
    return fmt::format("{:02}:{:02}", rest / kMinute, rest % kMinute);
}

std::string DatModuleUtil::getTimeStringDHMS(double seconds, bool dropSeconds)
{
    constexpr std::pair<long, const char*> kUnits[] = {
        {kDay, "item_hint_063"}, {kHour, "item_hint_064"}, {kMinute, "item_hint_065"}};

    if (seconds < 0)
        return getString("item_hint_062");
    std::string text;
    long rest = wholeSeconds(seconds);
    for (const auto& [length, name] : kUnits) {
        if (rest >= length)
            text += std::to_string(rest / length) + getString(name);
        rest %= length;
    }
    if (seconds < kDay || !dropSeconds)
        text += std::to_string(rest) + getString("item_hint_066");
    return text;
}

std::string DatModuleUtil::getDateString(long time)
{
    return localTimeText(time, "%Y-%m-%d %H:%M:%S");
}

std::string DatModuleUtil::getDate(long time)
{
    return localTimeText(time, "%Y-%m-%d");
}

std::string DatModuleUtil::getTime(long time)
{
    return localTimeText(time, "%H:%M:%S");
}

std::string DatModuleUtil::getPercentage(float share, int)
{
    return fmt::format("{:3.2f}%", share * 100);
}

long DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long serverTime)
{
    // A time from the server can be anything; one too far off to tell shows as long past or far ahead.
    constexpr long kFarOff = std::numeric_limits<int>::max();
    const long now = long(engine::Clock::shared().now());
    const long diff = DatModule::sharedDatModule()->_gameServerSession["time_diff"].getInt();
    long since = 0;
    if (__builtin_sub_overflow(now, serverTime, &since))
        return serverTime < 0 ? kFarOff : -kFarOff;
    if (__builtin_sub_overflow(since, diff, &since))
        return diff < 0 ? kFarOff : -kFarOff;
    return std::clamp(since, -kFarOff, kFarOff);
}

int DatModuleUtil::getCharCountInUTF8String(const std::string& text)
{
    return int(std::ranges::count_if(text, [](unsigned char byte) { return std::countl_one(byte) != 1; }));
}

int DatModuleUtil::getCharArrayInUTF8String(const std::string& text, JsonBox::Array* out)
{
    constexpr int kLongestSequence = 6;
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        // A lead byte begins with as many ones as its sequence has bytes.
        const int ones = std::countl_one(static_cast<unsigned char>(text[at]));
        const std::size_t length = ones >= 2 && ones <= kLongestSequence ? ones : 1;
        out->emplace_back(text.substr(at, length));
        at += length;
    }
    return count;
}

void DatModuleUtil::printJsonValue(const std::string& label, const Value& value)
{
    engine::logInfo("{}={}", label, value.toJson());
}

int DatModuleUtil::compareVersion(const std::string& current, const std::string& server)
{
    std::istringstream ours(current), theirs(server);
    for (std::string a, b; std::getline(ours, a, '.') && std::getline(theirs, b, '.');)
        if (const long left = std::atol(a.c_str()), right = std::atol(b.c_str()); left != right)
            return left > right ? 1 : -1;
    return 0;
}

void DatModuleUtil::getPushRewardInfo(const std::string& rewardId, std::string& name, std::string& image,
                                      std::string& count, std::string& desc)
{
    const DatModule& data = *DatModule::sharedDatModule();
    const Value& reward = getValueByID(data._pushRewardTable["push"]["base"], rewardId);
    const Value& item = tableRow(data._itemTable, reward["item"].getString());
    name = localized(item, "name");
    image = item["image"]["imageicon"].getString();
    count = reward["count"].getString();
    desc = localized(reward, "desc");
}

std::string DatModuleUtil::generateNotifcationContent(const std::string& name)
{
    return "你被" + name + "砸中了!";
}

bool DatModuleUtil::isInTutorial()
{
    return DatModule::sharedDatModule()->_userDataServer["tutorial"]["tutorial"].getInt() < kTutorialFinished;
}

std::string DatModuleUtil::routerSetting(const char* name)
{
    return LuaLoader::sharedLuaLoader()->getLuaVarString(GetLuaRouterFile().c_str(), name);
}
