#pragma once

#include "Json/Value.h"

#include <string>

namespace engine {
class Node;
struct HttpResponse;
} // namespace engine

// What the menus of the login phase share: reading the replies of the login and game-server logins,
// and how a menu ends after a failure.

/// How a reply of the login phase came out.
enum class LoginOutcome {
    /// No answer, or one that the client counts as failed.
    Transport,
    /// The body is no JSON.
    Unreadable,
    /// "result" is 1.
    Success,
    /// Any other "result"; the reason is the integer in "data".
    Refusal,
};

/// Sorts the reply and hands back its parsed body.
LoginOutcome readLoginReply(const engine::HttpResponse& response, JsonBox::Value& body);

/// Menus of the login phase are the title scene's children at this z order and tag, and so are their
/// failure alerts.
inline constexpr int kZLoginMenu = 1;
inline constexpr int kTagLoginMenu = 1;

/// The scene that the login-phase menus live on: the menu's own while it shows, else the running one.
engine::Node* loginScene(engine::Node* menu);

/// Shows the alert of that string id on the title scene and closes the menu, so the player starts again.
void endLoginStep(engine::Node* menu, const std::string& textId);
