/*
 * Finds frames by name in three steps: frames added by hand, then sheet frames still in use, then
 * a new frame cut from a sheet's texture. Adding a sheet only checks it and notes its names, so it
 * must come before `frame` or `find` can give them. Sheet frames are held weakly here, while the
 * textures belong to the texture cache.
 */
#include "Engine/Drawing/SpriteFrameCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Drawing/BlankFrame.h"
#include "Engine/Drawing/TextureCache.h"

namespace engine {
namespace {

Texture* textureOf(const FrameSheet& sheet)
{
    // The cache may have dropped the picture and decoded it anew at a scale of 1, so the sheet's
    // scale is set on every fetch.
    Texture* texture = TextureCache::shared().load(sheet.picture);
    if (texture)
        texture->setScale(sheet.scale);
    return texture;
}

bool liesWithin(const Rect& rect, const Texture& texture)
{
    // Rounded to whole pixels, so that float error does not refuse a frame at the edge: at scale
    // 3, a right edge of 33.334 points is 100.002 pixels and still fits a picture 100 wide.
    return std::round(rect.maxX() * texture.scale()) <= texture.width() &&
           std::round(rect.maxY() * texture.scale()) <= texture.height();
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    return service<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(const std::string& file)
{
    if (_sheets.contains(file))
        return true;
    auto sheet = FrameSheet::read(file);
    const Texture* texture = sheet ? textureOf(*sheet) : nullptr;
    if (!texture)
        return false;
    // Every region is checked before anything is stored, so a refused sheet leaves no names
    // behind.
    for (const auto& [name, region] : sheet->regions) {
        if (!liesWithin(region.rect, *texture)) {
            logWarning("{}: broken frame sheet: {} lies outside the picture", file, name);
            return false;
        }
    }
    // `_sheetOfFrame` points into `_sheets`, which works because a map's elements stay in place as
    // others are added.
    const FrameSheet& added = _sheets[file] = std::move(*sheet);
    for (const auto& [name, region] : added.regions)
        _sheetOfFrame.emplace(name, &added);
    return true;
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name)
{
    SpriteFrame* frame = find(name);
    if (!frame)
        logWarning("{}: no such frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name)
{
    if (const auto cached = _frames.find(name); cached != _frames.end() && cached->second.get())
        return cached->second.use();
    if (const auto shown = _shown.find(name); shown != _shown.end() && shown->second.get())
        return shown->second.get();

    const auto known = _sheetOfFrame.find(name);
    if (known == _sheetOfFrame.end())
        return nullptr;
    const FrameSheet& sheet = *known->second;
    const FrameSheet::Region& region = sheet.regions.at(name);
    Texture* texture = textureOf(sheet);
    SpriteFrame* frame = !texture       ? nullptr
                         : region.blank ? make<BlankFrame>(*texture, region.rect, region.insets)
                                        : SpriteFrame::create(texture, region.rect, region.insets);
    // A null frame is stored too, but counts as absent above, so the next call tries the texture
    // again.
    _shown[name] = frame;
    return frame;
}

void SpriteFrameCache::purgeUnused()
{
    for (auto& [name, frame] : _frames)
        frame.loosen();
    std::erase_if(_frames, [](const auto& entry) { return !entry.second.get(); });
    std::erase_if(_shown, [](const auto& entry) { return !entry.second.get(); });
}

void SpriteFrameCache::purgeAll()
{
    _frames.clear();
    _shown.clear();
    _sheetOfFrame.clear();
    _sheets.clear();
}

} // namespace engine
