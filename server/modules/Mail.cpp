/*
 * Keeps the player's letters to support in the state's "mail" list and lists the answers they get.
 * Sending appends a letter with an empty "reply", and that emptiness marks it as still waiting. No
 * timer runs: fetching the mailbox first fills in the replies that have fallen due, then lists the
 * answered letters. A letter therefore stays out of the list until the first fetch after its
 * waiting time has passed.
 */
#include "server/Handlers.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <fmt/core.h>
#include <string>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// Support answers a letter this long after it came.
constexpr std::int64_t kReplySeconds = 60;
/// What the mailbox's fields let a player type.
constexpr std::size_t kTitleCharacters = 18;
constexpr std::size_t kContentCharacters = 500;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "主公" is six
// bytes but counts as 2, so the limits mean the same for Chinese and Latin text.
std::size_t characters(const std::string& text)
{
    return std::size_t(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// A text with something else than blanks.
bool written(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

/// The player's letters, as the state keeps them: a list, in the order they were sent.
Value& letters(Value& state)
{
    Value& mail = state.member("mail");
    // Anything but a list is replaced by an empty one, so callers can iterate and append without a
    // check of their own.
    if (!mail.isArray())
        mail = Value(Array{});
    return mail;
}

/// Support's answer to a letter that has waited long enough: read, and thanked for.
void answerDue(Value& mail, std::int64_t now)
{
    for (std::size_t index = 0; index < mail.size(); ++index) {
        const Value& letter = mail[index];
        // A letter with a reply is passed over, so its text, time and read mark are not set again
        // by later fetches.
        if (!letter.isObject() || !letter["reply"].getString().empty())
            continue;
        const std::int64_t due = letter["send_time"].getInt64() + kReplySeconds;
        if (due > now)
            continue;
        Value& answered = mail.element(index);
        answered.member("reply") = fmt::format("主公您好，来信「{}」已收到。客服已记下主公所说的情形，会尽快查明处理，"
                                               "结果将在此回复，请留意邮箱。",
                                               letter["title"].getString());
        // The time the answer fell due, not the time of the fetch: a letter sent at 1000 and first
        // fetched at 5000 gets 1060. The order of the list thus doesn't depend on when the mailbox
        // is opened.
        answered.member("reply_time") = due;
        answered.member("is_read") = 0;
    }
}

/// The answered letters, the latest answer first: the mailbox lists the replies.
Reply getAllMail(Request& request)
{
    Value& mail = letters(request.state);
    // Must come before the pointers are gathered, since it writes to the letters they point at.
    answerDue(mail, request.now);
    std::vector<const Value*> answered;
    for (const Value& letter : mail.getArray())
        if (letter.isObject() && !letter["reply"].getString().empty())
            answered.push_back(&letter);
    // Stable, so answers with equal times stay in the order their letters were sent.
    std::ranges::stable_sort(answered, [](const Value* a, const Value* b) {
        return (*a)["reply_time"].getInt64() > (*b)["reply_time"].getInt64();
    });
    Array list;
    for (const Value* letter : answered)
        list.push_back(*letter);
    return Reply::ok({{"data", Value(std::move(list))}});
}

Reply sendMail(Request& request)
{
    // A missing argument or one that is not a string becomes empty text, which is then refused as
    // incomplete.
    const auto textAt = [&](std::size_t index) {
        return index < request.args.size() && request.args[index].isString() ? request.args[index].getString()
                                                                             : std::string();
    };
    const std::string title = textAt(0);
    const std::string content = textAt(1);
    if (!written(title) || !written(content))
        return Reply::refuseInWords(ErrorCode::MailIncomplete);
    if (characters(title) > kTitleCharacters || characters(content) > kContentCharacters)
        return Reply::refuseInWords(ErrorCode::MailTooLong);
    Value& mail = letters(request.state);
    // The new id is one above the highest in the list: after "1", "2" and "5" comes "6", and an
    // empty list starts at "1".
    std::int64_t last = 0;
    for (const Value& letter : mail.getArray())
        last = std::max<std::int64_t>(last, std::atoll(letter["mail_id"].getString().c_str()));
    // Starts as read, because there is nothing to read until the answer sets "is_read" back to 0.
    mail.append(Object{{"mail_id", std::to_string(last + 1)},
                          {"title", title},
                          {"content", content},
                          {"send_time", request.now},
                          {"reply", ""},
                          {"reply_time", 0},
                          {"is_read", 1}});
    return Reply::ok();
}

Reply setMailStatus(Request& request)
{
    const std::string id =
        !request.args.empty() && request.args[0].isString() ? request.args[0].getString() : std::string();
    Value& mail = letters(request.state);
    for (std::size_t index = 0; index < mail.size(); ++index) {
        // An empty id, which also stands for a missing argument, matches no letter.
        if (mail[index]["mail_id"].getString() == id && !id.empty()) {
            mail.element(index).member("is_read") = 1;
            return Reply::ok();
        }
    }
    return Reply::refuseInWords(ErrorCode::MailUnknown);
}

} // namespace

void addMailModule(Handlers& handlers)
{
    handlers.add("mail.get_all_mail", getAllMail);
    handlers.add("mail.send_mail", sendMail);
    handlers.add("mail.set_mail_status", setMailStatus);
}

} // namespace server
