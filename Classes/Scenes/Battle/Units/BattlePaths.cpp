/*
 * Helpers for battle pictures: one cuts a path down to its folder, the other centres and shrinks a
 * node.
 */
#include "Scenes/Battle/Units/BattlePaths.h"

#include "Engine/Scene/Node.h"

#include <algorithm>

std::string battleImageFolder(const std::string& sheetPath)
{
    const std::size_t slash = sheetPath.rfind('/');
    return slash == std::string::npos ? std::string("anim/") : sheetPath.substr(0, slash + 1);
}

void fitInHolder(engine::Node& picture, const engine::Node& holder)
{
    const engine::Size room = holder.contentSize();
    const engine::Size size = picture.contentSize();
    picture.setPosition({room.width / 2, room.height / 2});
    // An empty side would mean dividing by zero, so the scale is then left alone. A 200 by 100
    // picture in a 100 by 100 holder gets 0.5.
    if (size.width > 0 && size.height > 0 && room.width > 0 && room.height > 0)
        picture.setScale(std::min({1.0f, room.width / size.width, room.height / size.height}));
}
