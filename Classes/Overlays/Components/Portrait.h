#pragma once

// A samurai's picture by its template id ("sid"), in the three sizes that menus show: the head icon of
// lists (the template's "Samurai_Ani2" under "char/"), the full picture of the detail sheet
// ("char/sa" + id + ".png") and the inset of the vassal positions and the catalogue ("char/isa" + id +
// ".png"). The ids come from the server and the tables, so they pass the path rule: an id that could lead
// out of the game's folders, or a picture that the package lacks, gives no sprite and never a crash.

#include <string>

namespace engine {
class Sprite;
}

enum class PortraitSize { Head, Full, Inset };

/// The relative name of the picture; "" when the id is refused or the template names no head.
std::string portraitName(const std::string& templateId, PortraitSize size);
/// The picture's file, updated or packaged; "" when there is none.
std::string portraitFile(const std::string& templateId, PortraitSize size);
/// A new sprite of the picture, or null.
engine::Sprite* portraitSprite(const std::string& templateId, PortraitSize size);
/// Gives `target` the picture's frame; false, and `target` left as it was, when there is no picture.
bool showPortrait(engine::Sprite& target, const std::string& templateId, PortraitSize size);
