/*
 * Lays a name out as a run of one-character labels under a holder node. Nothing is removed first,
 * so a caller that draws again must clear the holder's children.
 */
#include "Scenes/City/Layers/Menus/FriendList/FriendNames.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"

#include <cmath>

namespace friends {

void drawNameByCharacter(engine::Node& holder, const std::string& name, float fontSize, engine::Vec2 start,
                         engine::Vec2 anchor)
{
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
    engine::Vec2 at = start;
    for (const JsonBox::Value& character : characters) {
        const std::string& glyph = character.getString();
        engine::Label* label = engine::Label::create(glyph, "Helvetica", fontSize);
        label->setAnchor(anchor);
        label->setPosition(at);
        if (glyph.size() <= 3)
            label->setColor({0, 0, 0});
        else
            label->setOutline({kWideCharacterOutline});
        holder.addChild(label);
        // Rounding down keeps the steps whole: widths 10.6 and 12.4 put the labels at offsets 0,
        // 10 and 22.
        at.x += std::floor(label->contentSize().width);
    }
}

} // namespace friends
