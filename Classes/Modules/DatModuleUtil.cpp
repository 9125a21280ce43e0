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
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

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

bool names(const Value& row, const std::string& key)
{
    const auto is = [&](const Value& id) { return id.isString() && id.getString() == key; };
    return is(row["ID"]) || is(row["id"]);
}

/// Tables with fewer rows are scanned.
constexpr std::size_t kRowsWorthAnIndex = 32;
/// The tables whose indexes are kept, the ones looked up last.
constexpr std::size_t kIndexesKept = 8;

/// Where each id first names a row of one table.
struct RowIndex {
    const Value* rows = nullptr;
    /// Where the rows stood and how many there were when they were indexed.
    const Value* firstRow = nullptr;
    std::size_t count = 0;
    std::unordered_map<std::string, int> positions;

    bool isOf(const Value& table) const
    {
        return rows == &table && firstRow == table.getArray().data() && count == table.getArray().size();
    }
};

/// A menu that fills its rows looks up a table row for each of the player's items or samurai, and each
/// lookup was a scan of the whole table. Tables are read once, so the ones looked up last keep an index.
/// A table read again, or grown, has its rows elsewhere or more of them; a row changed in place no longer
/// names the id it is indexed under. Either way the table is indexed afresh.
class RowIndexes {
public:
    /// The position of the first row that `key` names; nothing when none does.
    std::optional<int> find(const Value& rows, const std::string& key)
    {
        RowIndex& index = indexOf(rows);
        const auto found = index.positions.find(key);
        if (found != index.positions.end() && names(rows[found->second], key))
            return found->second;
        // The scan has the last word on an id that the index misses: a row may have come to name it.
        const int scanned = DatModuleUtil::getValueByIndex(rows, key);
        const bool named = scanned < int(rows.size());
        if (named || found != index.positions.end())
            index = make(rows);
        return named ? std::optional(scanned) : std::nullopt;
    }

private:
    static RowIndex make(const Value& rows)
    {
        RowIndex index{&rows, rows.getArray().data(), rows.getArray().size(), {}};
        int position = 0;
        for (const Value& row : rows.getArray()) {
            for (const char* field : {"ID", "id"})
                if (const Value& id = row[field]; id.isString())
                    index.positions.try_emplace(id.getString(), position);
            ++position;
        }
        return index;
    }

    RowIndex& indexOf(const Value& rows)
    {
        const auto known = std::ranges::find_if(_recent, [&](const RowIndex& index) { return index.isOf(rows); });
        if (known != _recent.end()) {
            std::rotate(_recent.begin(), known, known + 1);
        } else {
            if (_recent.size() == kIndexesKept)
                _recent.pop_back();
            _recent.insert(_recent.begin(), make(rows));
        }
        return _recent.front();
    }

    /// The index used last first.
    std::vector<RowIndex> _recent;
};

} // namespace

int DatModuleUtil::getValueByIndex(const Value& rows, const std::string& key)
{
    const JsonBox::Array& list = rows.getArray();
    return int(std::ranges::find_if(list, [&](const Value& row) { return names(row, key); }) - list.begin());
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
    const Value& rows = table["base"]["base"];
    if (rows.size() < kRowsWorthAnIndex)
        return getValueByID(rows, key);
    static RowIndexes indexes;
    const std::optional<int> position = indexes.find(rows, key);
    return position ? rows[*position] : Value::null();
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

int DatModuleUtil::clockLead(std::int64_t deviceNow, std::int64_t serverNow)
{
    constexpr std::int64_t kFarOff = std::numeric_limits<int>::max();
    std::int64_t lead = 0;
    if (__builtin_sub_overflow(deviceNow, serverNow, &lead))
        return serverNow < 0 ? int(kFarOff) : int(-kFarOff);
    return int(std::clamp(lead, -kFarOff, kFarOff));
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
