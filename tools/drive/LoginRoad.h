#pragma once

namespace drive {

class Stage;

/// Plays the quickest way into the town, as a returning visitor would: Start, the visitor's way in, the
/// server offered first, and the update. Throws when a step does not come.
void playToTown(Stage& stage);

} // namespace drive
