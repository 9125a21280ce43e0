#pragma once

#include <string>

namespace engine {
class Node;
}

/// Ends the server list or the updater after a failure: the alert of that string id shows on the title
/// scene at the menus' own z order and tag, and the menu goes, so the player starts again.
void endLoginStep(engine::Node* menu, const std::string& textId);
/// The same with a text of its own rather than a string id.
void endLoginStepWithText(engine::Node* menu, const std::string& text);
