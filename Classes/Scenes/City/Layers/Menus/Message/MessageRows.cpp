/*
 * Holds the inbox's row helpers, which keep no state of their own: they format a message's time
 * and text, stretch a row to fit the text, tell which messages can be replayed, and carry the read
 * state from the listed messages back to the stored ones.
 */
#include "Scenes/City/Layers/Menus/Message/MessageRows.h"

#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"

#include <algorithm>
#include <ctime>

namespace message_rows {

std::string timeText(std::int64_t time)
{
    const std::tm local = engine::Clock::shared().toLocal(long(time));
    char text[32];
    // strftime fills the buffer and returns the length, and both arguments are evaluated before
    // the string is built from them.
    return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local)};
}

engine::Label* textLabel(const std::string& text, float width)
{
    engine::Label* label = engine::Label::create(text, kFont, kFontSize, {width, 0}, engine::HorizontalAlignment::Left);
    label->setAnchor({0, 1});
    // Ink on the row's paper.
    label->setColor(kInk);
    return label;
}

// Positions count from the bottom, so a row 20 higher needs its text and marks moved up by 20 to
// keep their distance from the top. A negative value lowers them.
void growRow(engine::Node& row, float grow, float markRise)
{
    const engine::Size size = row.contentSize();
    row.setContentSize({size.width, size.height + grow});
    const auto rise = [&](int tag, float by) {
        if (engine::Node* child = row.childByTag(tag))
            child->setPosition({child->position().x, child->position().y + by});
    };
    rise(kTagUnread, markRise);
    rise(kTagTime, markRise);
    rise(kTagText, grow);
    if (engine::Node* paper = row.childByTag(kTagBackground)) {
        const engine::Size was = paper->contentSize();
        // Held at zero, since a shrinking row could otherwise give the paper a negative height.
        paper->setContentSize({was.width, std::max(0.0f, was.height + grow)});
    }
}

bool isFight(const JsonBox::Value& message)
{
    const int type = message["type"].getInt();
    return type == 1 || type == 2 || type == 12 || type == 13;
}

bool hasReplay(const JsonBox::Value& message)
{
    return isFight(message) && message["content"]["replay_id"].getInt64() >= 1;
}

namespace {

// The status is left out of the comparison, because it may differ between the two copies of one
// message.
bool sameMessage(const JsonBox::Value& a, const JsonBox::Value& b)
{
    return a["create_time"] == b["create_time"] && a["type"] == b["type"] && a["content"] == b["content"];
}

} // namespace

void markListedAsRead(JsonBox::Value& messages, const JsonBox::Value& listed)
{
    if (!messages.isArray())
        return;
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const JsonBox::Value& message = messages[index];
        // Messages already read need no search, and entries that aren't objects are passed over.
        if (!message.isObject() || message["status"].getInt() != 0)
            continue;
        for (const JsonBox::Value& shown : listed.getArray())
            if (sameMessage(message, shown)) {
                messages.element(index).member("status") = 1;
                break;
            }
    }
}

} // namespace message_rows
