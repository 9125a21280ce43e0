#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

/// Puts the values into a text of the string table in order, one for each "%s", "%d" or the like, and
/// turns "%%" into "%". The text is never used as a format: a marker without a value stays as written.
std::string fillText(std::string_view text, const std::vector<std::string>& values);

/// The narrowest a name is drawn before it is cut short instead: below this a Chinese name blurs.
inline constexpr float kReadableNameScale = 0.6f;

/// Shows the name on the label, narrowed so that it takes no more than `width` points. With a
/// `minimumScale` it is narrowed no further than that, and a name that still does not fit loses
/// characters from its end, which an ellipsis replaces.
void fitName(engine::Label& label, const std::string& name, float width, float minimumScale = 0);

/// The smallest font size that a name is shrunk to; below it the strokes of a Chinese name run together.
inline constexpr float kReadableFontSize = 12;

/// Lowers the label's font size by `step` while its text is wider than `width`, but never below
/// `minimumSize` (nor below one step). Returns the size it ends at.
float shrinkFontToFit(engine::Label& label, float width, float step, float minimumSize = kReadableFontSize);
