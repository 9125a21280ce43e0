/*
 * Resolves a portrait in stages, each function calling the one before: relative name, file,
 * sprite, then the sprite's frame. An empty string stands for no picture on the way and turns into
 * null and then false at the end, so callers need only check the last result.
 */
#include "Overlays/Components/Portrait.h"

#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"

std::string portraitName(const std::string& templateId, PortraitSize size)
{
    // A record without a template shows no picture; that is no bad id.
    if (templateId.empty())
        return {};
    switch (size) {
    case PortraitSize::Head: {
        const std::string icon = DatModuleUtil::getHeadIconFilenameBySamuriID(templateId);
        return icon.empty() ? std::string() : fileNameForId("char/", icon);
    }
    case PortraitSize::Full:
        return fileNameForId("char/sa", templateId, ".png");
    case PortraitSize::Inset:
        return fileNameForId("char/isa", templateId, ".png");
    }
    return {};
}

std::string portraitFile(const std::string& templateId, PortraitSize size)
{
    return getUpdatedOrPackagedPath(portraitName(templateId, size));
}

engine::Sprite* portraitSprite(const std::string& templateId, PortraitSize size)
{
    const std::string file = portraitFile(templateId, size);
    return file.empty() ? nullptr : engine::Sprite::create(file);
}

bool showPortrait(engine::Sprite& target, const std::string& templateId, PortraitSize size)
{
    engine::Sprite* picture = portraitSprite(templateId, size);
    if (!picture)
        return false;
    // Only the frame is taken over; the sprite made to load it is never put into the scene.
    target.setFrame(picture->frame());
    return true;
}
