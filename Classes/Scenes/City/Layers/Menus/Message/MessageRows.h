#pragma once

#include "Engine/Base/Color.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

// What the inbox and the support mailbox share in their rows, "menu_message_item.ccbi".
namespace message_rows {

inline constexpr const char* kRowFile = "menu_message_item.ccbi";
// The parts of a row, by tag.
inline constexpr int kTagUnread = 1;
inline constexpr int kTagTime = 2;
inline constexpr int kTagText = 3;
/// The row's paper, which grows with it.
inline constexpr int kTagBackground = 5;
/// The label or the menu inside the text area.
inline constexpr int kTagContent = 1;
inline constexpr float kFontSize = 20;
inline constexpr const char* kFont = "Helvetica";
inline constexpr engine::Color kInk{0x26, 0x22, 0x1F};

/// A row's time: local "%Y/%m/%d %H:%M".
std::string timeText(std::int64_t time);

/// The text's label: the area's width, as tall as the text, left-aligned, its top left at the area's top.
engine::Label* textLabel(const std::string& text, float width);

/// Grows the row by `grow` (less than 0 shrinks it) so that its text fits: the unread mark and the time
/// move up by `markRise`, the text area by `grow`, and the row's paper grows with it.
void growRow(engine::Node& row, float grow, float markRise);

/// The messages that the inbox has at hand: 1, 2, 12 and 13 are fights.
bool isFight(const JsonBox::Value& message);
/// A fight whose replay can be asked for.
bool hasReplay(const JsonBox::Value& message);

/// Marks read, in `messages`, each message that `listed` holds (matched by its time, kind and content,
/// since the list shifts as messages come): only what the player was shown counts as read.
void markListedAsRead(JsonBox::Value& messages, const JsonBox::Value& listed);

} // namespace message_rows
