#pragma once

#include "Json/Value.h"

#include <string>

// The friend list's rules, apart from its nodes.
namespace friends {

/// A friend's relation to the player, as the server sends it in "status".
enum Status : int { kStranger = -1, kSent = 0, kFriend = 1, kReceived = 2 };

/// The list in display order: requests received, then friends, then requests sent, each in reply order.
/// Entries of any other status are left out.
JsonBox::Value ordered(const JsonBox::Value& entries);

/// A rank as a row shows it: "N/A" below 1.
std::string rowRank(int rank);
/// A rank as the info card shows it: "N/A" only for -1 (none at all).
std::string cardRank(int rank);

/// The helped mark shows on an entry whose "can_help" is 0. The server keeps "can_help" 1 for requests
/// both ways, so the mark only ever stands on a friend helped today.
bool helped(const JsonBox::Value& entry);

/// A name that holds a character of more than three bytes is drawn one label a character, so that the
/// font's fallback can draw it.
bool needsCharacterLabels(const std::string& name);
/// Such a character keeps the label's own white, which an ink outline of this width keeps readable on the
/// paper of the rows and the card.
inline constexpr float kWideCharacterOutline = 1.5f;

} // namespace friends
