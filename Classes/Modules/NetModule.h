#pragma once

#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// One batch of game-server requests, each with the receiver of its answer.
///
/// A node, so that it can be handed to a callback as its sender; it never joins the scene graph.
/// Menus rarely use it directly: `ask` (Overlays/Components/Requests.h) adds the loading overlay,
/// the standard merge, the error alert and the filing of messages around it.
class NetModule : public engine::Node {
public:
    /// What a callback gets: {"request": the request array, "response": its response}.
    using Callback = void (engine::Ref::*)(engine::Node* sender, void* data);

    /// An autoreleased batch that keeps its owner alive. `clearPending` drops the queued reload of
    /// the player state first; only the batch that carries "player.init" passes true.
    static NetModule* create(engine::Ref* owner, bool clearPending);

    /// Appends [name, args...]. The receiver is kept alive until its answer has been dispatched; a
    /// null receiver still sends the request and drops its answer.
    template <class Receiver>
    void addRequest(Receiver* receiver, void (Receiver::*callback)(engine::Node*, void*),
                    const std::string& name, std::vector<JsonBox::Value> args = {})
    {
        addRequest(static_cast<engine::Ref*>(receiver), static_cast<Callback>(callback), name,
                   std::move(args));
    }
    void addRequest(engine::Ref* receiver, Callback callback, const std::string& name,
                    std::vector<JsonBox::Value> args = {});

    /// Signs, enciphers and posts the batch. A batch is sent once.
    void send();
    /// Every callback gets {"err": -1}, and the next batch reloads the player state first.
    void sendError();

    /// The text to show for a refused or failed response.
    static std::string getErrorText(const JsonBox::Value& response, const std::string& defaultText);
    /// Letters and digits stay; every other byte becomes %XX.
    static std::string urlencode(const std::string& text);

    /// While set, every new batch begins with "player.getinfo".
    static bool s_bAddPlayerInit;

    /// The stored setting that holds the salt, shared with the game server, by which requests are signed.
    static constexpr const char* kSaltSetting = "signing_salt";
    /// The page under the server's base URL that takes every batch.
    static constexpr const char* kGateway = "gateway.php";

    /// Hears the compact text of the requests array of every batch that is sent, such as
    /// [["player.getinfo"],["instance.attack",3,[1,2]]]. One observer for the process; empty for none.
    static void setSendObserver(std::function<void(const std::string& requests)> observer);

    const JsonBox::Value& requests() const { return _requests; }
    /// The compact body text before it is enciphered: the envelope. For tests and the journey driver.
    std::string envelope() const;

private:
    /// A null target stands for the batch itself, which must not keep itself alive.
    struct Receiver {
        engine::RefPtr<engine::Ref> target;
        Callback callback;
    };

    void onHttpCompleted(const engine::HttpResponse& response);
    /// Hands entry i of the answer's "result" to receiver i.
    void dispatch(const JsonBox::Value& results);
    void deliver(const Receiver& receiver, const JsonBox::Value& request, const JsonBox::Value& response);
    void fail(bool atTitle);
    void onPlayerInit(engine::Node* sender, void* data);
    void onHttpCompletedDoNothing(engine::Node* sender, void* data);

    engine::RefPtr<engine::Ref> _owner;
    JsonBox::Value _requests = JsonBox::Array{};
    std::vector<Receiver> _receivers;
    bool _sent = false;
};
