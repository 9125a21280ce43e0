#pragma once

#include <string>

namespace engine {
class Label;
}

namespace arena {

/// How a name whose characters the label's font cannot draw is laid out, one label a character.
struct NameLayout {
    /// Shrinks the font by 3 points while the name is wider than this, down to the readable size.
    float width;
    const char* font;
    /// The characters start at the label's left edge and its top (the HUD), or at its own origin (rows).
    bool fromEdge;
};

/// Shows the name on the label, shrunk to fit; a name with a character of more than three UTF-8 bytes
/// is drawn character by character, the short ones in black, and the label's own text is cleared.
void showName(engine::Label& label, const std::string& name, const NameLayout& layout);

/// The title of the ladder that a reputation earns, from the title table; "" above every threshold.
std::string titleOf(int reputation);

} // namespace arena
