#pragma once

#include <string>

namespace server {
class PracticeServer;
}

namespace desktop {

/// Registers the practice payment under the channel that the router script names: it asks the player
/// to confirm a practice purchase, tells the practice server that the order was paid, and keeps the
/// receipt that the server signs until the game has it credited. The server outlives the registry's use.
void registerPracticePayment(server::PracticeServer& practice, const std::string& routerScript);

} // namespace desktop
