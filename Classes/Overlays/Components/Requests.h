#pragma once

#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NetModule;

/// The loading overlay that covers a menu while its request is out; as a rule also its z order.
inline constexpr int kTagLoading = 128;

/// One answered request, as a menu's reply handler sees it.
struct Reply {
    const JsonBox::Value& request;
    /// The request's response; {"err": -1} after a transport failure.
    const JsonBox::Value& response;

    /// Some requests count as done only when "result" is exactly 1.
    bool requireResultOne = false;

    /// "result" is not 0 (or is exactly 1, where that is asked).
    bool succeeded() const
    {
        const std::int64_t result = response["result"].getInt64();
        return requireResultOne ? result == 1 : result != 0;
    }
    const JsonBox::Value& operator[](std::string_view key) const { return response[key]; }
};

/// How `ask` treats one request. The defaults are the standard reply handling.
struct AskOptions {
    /// Shows "loading.ccbi" on the menu while the request is out.
    bool overlay = true;
    /// The overlay's z order; title menus use 1.
    int overlayZ = kTagLoading;
    /// Shows the error alert on a refusal, over the menu's parent at z order 1001.
    bool alertOnFailure = true;
    /// The alert's text when the response names no error; empty means "item_hint_008".
    std::string defaultErrorText = {};
    /// Calls the handler on a refusal too; otherwise it hears only of successes.
    bool handleFailure = false;
    /// The batch that carries "player.init" clears the queued state reload.
    bool clearPending = false;
    /// The handler keeps "base_data" to merge it later; once the menu has closed it is merged at once.
    bool handlerTakesPatch = false;
    /// The request succeeds only when "result" is exactly 1.
    bool requireResultOne = false;
    /// Runs on success before "base_data" is merged, even when the menu has closed meanwhile: for a local
    /// value that the reply's patch may then overwrite.
    std::function<void(const Reply&)> beforeMerge = {};
};

using ReplyHandler = std::function<void(const Reply&)>;

/// A `beforeMerge` for "backpack.use_item": the used stack (the request's first argument) leaves the bag,
/// since the server sends what is left of it whole.
void dropUsedStack(const Reply& reply);

/// A `beforeMerge` for "tutorial.save_progress": the step sent (the request's first argument, {"tutorial": N})
/// goes into the player's "tutorial" before the reply's patch, and stays even when the menu has closed.
void keepTutorialStep(const Reply& reply);

/// The text of a string id that a handler looks up itself for a refusal, such as "sys_error" + code;
/// where it is empty (as for a transport failure), the standard error text of the response.
std::string errorTextOr(const std::string& stringId, const JsonBox::Value& response);

/// The standard error text of a response, with `defaultText` where the response names no error of its own.
std::string errorTextFor(const JsonBox::Value& response, const std::string& defaultText);

/// Sends one request and handles its reply the standard way: the overlay goes, "base_data" is merged,
/// messages and broadcasts are filed, and a refusal shows its error text. That much happens even when
/// the menu has closed meanwhile; the handler then is not called, so the menu's view is left alone.
void askServer(engine::Node* menu, ReplyHandler handler, const std::string& name,
               std::vector<JsonBox::Value> args = {}, const AskOptions& options = {});

/// The same for a member function of the menu.
template <class Menu>
void ask(Menu* menu, void (Menu::*handler)(const Reply&), const std::string& name,
         std::vector<JsonBox::Value> args = {}, const AskOptions& options = {})
{
    askServer(
        menu, [menu, handler](const Reply& reply) { (menu->*handler)(reply); }, name, std::move(args),
        options);
}

/// One request of a batch that `askServerBatch` sends.
struct Ask {
    std::string name;
    std::vector<JsonBox::Value> args;
    ReplyHandler handler;
    AskOptions options = {};
};

/// Sends the requests in one batch; each reply is handled as `askServer` handles its own, in request
/// order. Only the first request's overlay shows.
void askServerBatch(engine::Node* menu, std::vector<Ask> asks);

/// The standard handling on its own, for a handler that sent its batch itself: merges, files and, on a
/// refusal, shows the alert over `parent` when it still runs. Returns whether the request succeeded.
bool handleReplyStandard(engine::Node* parent, const Reply& reply, const AskOptions& options = {});
