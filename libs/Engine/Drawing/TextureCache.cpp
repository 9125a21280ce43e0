#include "Engine/Drawing/TextureCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

namespace engine {

TextureCache& TextureCache::shared()
{
    return service<TextureCache>();
}

Texture* TextureCache::load(const std::string& file)
{
    if (find(file))
        return _textures[file].use();

    const auto bytes = Files::shared().read(file);
    if (!bytes)
        return nullptr;
    auto image = Image::decode(*bytes);
    if (!image) {
        if (_reported.insert(file).second)
            logWarning("{}: not a whole PNG or JPEG picture of at most {} pixels a side", file,
                       Image::kMaxSide);
        return nullptr;
    }
    Texture* texture = Texture::create(std::move(*image));
    _textures[file] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& file) const
{
    const auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::purgeUnused()
{
    for (auto& [file, texture] : _textures)
        texture.loosen();
    std::erase_if(_textures, [](const auto& entry) { return !entry.second.get(); });
}

} // namespace engine
