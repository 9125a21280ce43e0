/*
 * Applies a server reply to the shared game data. handleReplyStandard judges the reply, by default
 * merges its base_data on success or shows an alert on failure, and files messages and broadcasts
 * in both cases. The smaller functions edit single entries of the user data from the request's
 * arguments or choose an error text.
 */
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/NetModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"

namespace {

void fileNews(DatModule& data, const JsonBox::Value& response)
{
    data.processMessages(response["new_messages"].getArray());
    data.processBroadcasts(response["new_broadcast"].getArray());
    // A failed transfer carries no broadcast; the ticker keeps the one that it has.
    if (response.contains("backend_broadcast"))
        data._backendBroadcast = response["backend_broadcast"];
}

std::string errorText(const JsonBox::Value& response, const AskOptions& options)
{
    const std::string fallback = options.defaultErrorText.empty() ? DatModuleUtil::getString("item_hint_008")
                                                                  : options.defaultErrorText;
    return NetModule::getErrorText(response, fallback);
}

} // namespace

void dropUsedStack(const Reply& reply)
{
    JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
    // The erased key is the request's second argument; without an item object there is nothing to
    // erase.
    if (state["item"].isObject())
        state.member("item").erase(reply.request[1].getString());
}

void keepTutorialStep(const Reply& reply)
{
    DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer,
                                    JsonBox::Value(JsonBox::Object{{"tutorial", reply.request[1]}}));
}

std::string errorTextOr(const std::string& stringId, const JsonBox::Value& response)
{
    // The local string comes first here, the reply's own error only when that string is empty;
    // errorTextFor goes by the reply.
    std::string text = DatModuleUtil::getString(stringId);
    if (text.empty())
        text = NetModule::getErrorText(response, DatModuleUtil::getString("item_hint_008"));
    return text;
}

std::string errorTextFor(const JsonBox::Value& response, const std::string& defaultText)
{
    return NetModule::getErrorText(response, defaultText);
}

bool handleReplyStandard(engine::Node* parent, const Reply& reply, const AskOptions& options)
{
    DatModule& data = *DatModule::sharedDatModule();
    // Either side can demand the strict test; neither can switch it off for the other.
    const Reply judged{reply.request, reply.response, options.requireResultOne || reply.requireResultOne};
    const bool succeeded = judged.succeeded();
    if (succeeded) {
        // The hook sees the user data as it was before the patch, so it can still compare old
        // values with new.
        if (options.beforeMerge)
            options.beforeMerge(judged);
        if (!options.handlerTakesPatch)
            DatModule::updateUserDataServer(data._userDataServer, reply["base_data"]);
    } else if (options.alertOnFailure && parent && parent->isRunning())
        showAlertOn(parent, errorText(reply.response, options));
    fileNews(data, reply.response);
    return succeeded;
}
