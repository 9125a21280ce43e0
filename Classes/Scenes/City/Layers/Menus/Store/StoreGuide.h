#pragma once

namespace engine {
class Node;
}

// The pointers of the guides that walk a new player through the store, the bag and the reward backpack.
namespace store {

/// Sets a pointer swinging sideways for good: 10 points to the right in 0.5 s, back in 0.25 s.
void bobPointer(engine::Node& pointer);
/// The same for the pointer of a guide's overlay, its child tagged 0; nothing when it has none.
void bobPointerOf(engine::Node& overlay);

} // namespace store
