/*
 * Puts player names on labels and finds the title that belongs to a reputation. A name is first
 * set and shrunk as ordinary text, and its size and font size then serve as measures for the
 * single-character labels if those are needed. They become children of the label, which itself
 * ends up with empty text.
 */
#include "Scenes/Arena/ArenaNames.h"

#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Overlays/Components/TableText.h"

#include <algorithm>
#include <cmath>

namespace arena {

namespace {
constexpr float kShrinkStep = 3;
}

void showName(engine::Label& label, const std::string& name, const NameLayout& layout)
{
    // The character labels of an earlier call go first, or the new name would be drawn over the
    // old one.
    label.removeAllChildren();
    label.setText(name);
    shrinkFontToFit(label, layout.width / engine::Director::shared().contentScale(), kShrinkStep);
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
    const bool drawnApart = std::ranges::any_of(
        characters, [](const JsonBox::Value& character) { return character.getString().size() > 3; });
    if (!drawnApart)
        return;
    // The font has no such character, so each character gets a label of its own, from the fallback.
    const engine::Size whole = label.contentSize();
    // Measured from the label's origin: a label 120 wide and 20 high starts its characters at
    // (-60, 10) with `fromEdge`, and at (0, 0) without.
    float x = layout.fromEdge ? -whole.width / 2 : 0;
    const float y = layout.fromEdge ? whole.height / 2 : 0;
    for (const JsonBox::Value& character : characters) {
        engine::Label* part = engine::Label::create(character.getString(), layout.font, label.fontSize());
        part->setAnchor({0, 1});
        part->setPosition({x, y});
        // The characters that the fallback draws keep the name's own colour, the others are black.
        part->setColor(character.getString().size() <= 3 ? engine::Color{0, 0, 0} : label.color());
        label.addChild(part);
        x += std::floor(part->contentSize().width);
    }
    // Cleared last, because the size measured above depends on the text still being there.
    label.setText("");
}

std::string titleOf(int reputation)
{
    const JsonBox::Value& titles = DatModule::sharedDatModule()->_titleTable;
    // The index found among the thresholds is used directly on the rows of "base", so both lists
    // must run in the same order.
    const int at = titleIndex(reputation, titles["rank"]);
    return at < 0 ? std::string() : DatModuleUtil::localized(titles["base"]["base"][std::size_t(at)], "title");
}

} // namespace arena
