// The inbox's messages and the support mailbox's mails as the server sends them, with the message and
// broadcast templates that an update can replace, separated by NUL bytes: templates, then the messages,
// then the mails. Each is filed and written out as its row writes it, times and texts laid out.

#include "OffScreen.h"

#include "Engine/Base/Ref.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/Menus/Message/MessageRows.h"

#include <cstdint>
#include <string_view>

using JsonBox::Value;

namespace {

constexpr float kRowWidth = 600;

/// The next part of the input, up to a NUL byte.
std::string_view part(std::string_view& input)
{
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view taken = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return taken;
}

void layOut(const std::string& text)
{
    const engine::RefPtr<engine::Label> label = message_rows::textLabel(text, kRowWidth);
    (void)label->contentSize();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    DatModule& store = *DatModule::sharedDatModule();
    const Value templates = Value::parse(part(input));
    store._messageTemplates = templates["message"];
    store._broadcastTemplates = templates["broadcast"];
    store._itemTable = templates["item"];
    DatModule::genDictData(&store._itemTable);
    const Value messages = Value::parse(part(input));
    store._mailList = Value::parse(part(input));

    store.processMessages(messages.getArray());
    const Value listed = store._userDataServer["messages"];
    for (const Value& message : listed.getArray()) {
        Value content = message["content"];
        layOut(store.getMessageString(content));
        Value broadcast = message;
        layOut(store.getBroadcastString(broadcast));
        (void)message_rows::timeText(message["create_time"].getInt64());
        (void)message_rows::isFight(message);
        (void)message_rows::hasReplay(message);
    }
    message_rows::markListedAsRead(store._userDataServer.member("messages"), listed);
    (void)store.getNumOfNewMessages();
    (void)store.getLastMessageTimeStamp();
    for (const Value& mail : store._mailList.getArray()) {
        layOut(mail["title"].getString());
        layOut(mail["content"].getString());
        layOut(mail["reply"].getString());
        (void)message_rows::timeText(mail["reply_time"].getInt64());
    }
    DatModule::purgeDatModule();
    // Frees the labels.
    engine::Director::shared().tick(0);
    return 0;
}
