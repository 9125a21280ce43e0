/*
 * Stores the messages and broadcasts that come with replies, and turns them into text for the
 * player. Messages live in the player state under "messages", while broadcasts wait in a queue of
 * their own. For display, both go through `expandTemplate`, which finds the template by the
 * entry's id and replaces its "%" placeholders with the entry's members of the same name.
 */
#include "Engine/Base/Log.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <optional>

using JsonBox::Value;

namespace {

constexpr std::size_t kKeptMessages = 100;
/// The message whose six-character values are item template ids.
constexpr const char* kItemMessage = "3";
constexpr int kItemIdLength = 6;

/// Where the placeholder that begins with the "%" at `start` ends. Names are short, so a space,
/// a full stop or a comma close them, tried in that order when the earlier one lies too far off.
std::size_t placeholderEnd(const std::string& text, std::size_t start)
{
    constexpr std::size_t kNear = 2;
    const auto findOr = [&](const char* mark, std::size_t fallback) {
        const std::size_t at = text.find(mark, start);
        return at == std::string::npos ? fallback : at;
    };
    // Offsets are in bytes, so `kNear` spans the "%" and a name of one byte. In "%n。" there is no
    // space and the fallback 4 is too far off, so the full stop at 2 ends the name "n".
    std::size_t end = findOr(" ", text.size() - 1);
    if (end - start > kNear)
        end = findOr("。", text.size());
    if (end - start > kNear)
        end = findOr("，", text.size());
    return end;
}

std::string itemName(const std::string& templateId)
{
    const DatModule& store = *DatModule::sharedDatModule();
    // "dict" gives the row's position by item id. An id that is not in it is shown as it stands.
    const Value& position = store._itemTable["dict"][templateId];
    if (!position.isInteger())
        return templateId;
    return DatModuleUtil::localized(store._itemTable["base"]["base"][position.getInt()], "name");
}

/// What stands for the placeholder; nothing for a value of another kind, which stays unexpanded.
std::optional<std::string> shownValue(const Value& message, const Value& value, bool namesItems)
{
    if (value.isInteger())
        return std::to_string(value.getInt64());
    if (value.isDouble())
        return value.toJson();
    if (!value.isString())
        return {};
    const std::string& text = value.getString();
    // Only messages ask for item names. In message "3" the value "100001" is looked up as an item,
    // while "12345", with five characters, is shown unchanged.
    if (namesItems && message["id"].getString() == kItemMessage &&
        DatModuleUtil::getCharCountInUTF8String(text) == kItemIdLength)
        return itemName(text);
    return text;
}

} // namespace

int DatModule::processMessages(JsonBox::Array newMessages)
{
    // Counted before the list is cut, so 150 new messages give 150 although 100 are kept.
    const int count = int(newMessages.size());
    if (count == 0)
        return 0;
    JsonBox::Array messages = _userDataServer["messages"].getArray();
    // Each one goes to the very front, which reverses the batch: with "c" stored, the batch "a",
    // "b" leaves "b", "a", "c". The cut below drops the tail, so the batch has to come oldest
    // first for the newest to survive.
    for (Value& message : newMessages)
        messages.insert(messages.begin(), std::move(message));
    if (messages.size() > kKeptMessages) {
        engine::logInfo("Delete {} old messages.", messages.size() - kKeptMessages);
        messages.resize(kKeptMessages);
    }
    _userDataServer.member("messages") = std::move(messages);
    return count;
}

int DatModule::processBroadcasts(const JsonBox::Array& newBroadcasts)
{
    // Broadcasts join the end of the queue in the order they came, and no limit applies here.
    for (const Value& broadcast : newBroadcasts)
        _broadcastQueue.append(broadcast);
    return int(newBroadcasts.size());
}

int DatModule::getLastMessageTimeStamp() const
{
    // Starting from 0 makes an empty list give 0.
    int latest = 0;
    for (const Value& message : _userDataServer["messages"].getArray())
        latest = std::max(latest, message["create_time"].getInt());
    return latest;
}

void DatModule::markAllMessagesAsRead()
{
    // A player state without a message list is left untouched.
    if (!_userDataServer["messages"].isArray())
        return;
    Value& messages = _userDataServer.member("messages");
    for (std::size_t index = 0; index < messages.size(); ++index)
        if (messages[index].isObject())
            messages.element(index).member("status") = 1;
}

int DatModule::getNumOfNewMessages() const
{
    return int(std::ranges::count_if(_userDataServer["messages"].getArray(),
                                     [](const Value& message) { return message["status"].getInt() == 0; }));
}

std::string DatModule::getMessageString(Value& message) const
{
    return expandTemplate(message, _messageTemplates, true);
}

std::string DatModule::getBroadcastString(Value& broadcast) const
{
    return expandTemplate(broadcast, _broadcastTemplates, false);
}

std::string DatModule::expandTemplate(Value& message, const Value& templates, bool namesItems) const
{
    // Plain text needs no template and is shown as it is.
    if (message.isString())
        return message.getString();
    // Both the row lookup and the check for the item message compare the id as text, so a number
    // is converted first, in the caller's own message.
    if (message["id"].isInteger())
        message.member("id") = std::to_string(message["id"].getInt64());
    std::string text =
        DatModuleUtil::localized(DatModuleUtil::tableRow(templates, message["id"].getString()), "data");

    // Each pass fills one placeholder. The search goes on after what was put in, since a value may
    // hold a "%" of its own.
    std::size_t from = 0;
    // The number of members limits the passes, so the loop ends whatever the text holds.
    for (std::size_t pass = 0; pass < message.size(); ++pass) {
        const std::size_t start = text.find('%', from);
        if (start == std::string::npos)
            break;
        const std::size_t end = placeholderEnd(text, start);
        // A "%" at the very end of the text makes `end` equal `start`; the name is then empty, and
        // the unsigned subtraction is not allowed to wrap.
        const std::string name = text.substr(start + 1, end > start ? end - start - 1 : 0);
        const auto value =
            message.contains(name) ? shownValue(message, message[name], namesItems) : std::nullopt;
        if (!value) {
            from = start;
            continue;
        }
        // Replaces the "%" and the name but keeps the mark that closed it: with "n" as "Bob", "%n
        // won" becomes "Bob won" and the search resumes at 3.
        text.replace(start, 1 + name.size(), *value);
        from = start + value->size();
    }
    return text;
}

std::string DatModule::getPlayerInfoString(const std::string& id) const
{
    const auto& rows = _playerInfoTable["base"]["base"].getArray();
    const auto row = std::ranges::find_if(
        rows, [&](const Value& entry) { return entry["id"].isString() && entry["id"].getString() == id; });
    // An unknown id gives empty text.
    return row == rows.end() ? std::string() : DatModuleUtil::localized(*row, "data");
}

bool DatModule::isVerifiedEmail() const
{
    // A result of 0 stands for verified. A missing result also reads as 0, just as a message
    // without a status counts as unread.
    return _userDataServer["verify_notification"]["result"].getInt() == 0;
}
