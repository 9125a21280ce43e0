#include "Engine/Drawing/TextureCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

#include <algorithm>
#include <vector>

namespace engine {

TextureCache& TextureCache::shared()
{
    return service<TextureCache>();
}

Texture* TextureCache::load(const std::string& file)
{
    if (find(file)) {
        Entry& entry = _textures[file];
        entry.lastUse = ++_uses;
        return entry.texture.use();
    }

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
    _textures[file] = {texture, ++_uses};
    trimIdle();
    return texture;
}

Texture* TextureCache::find(const std::string& file) const
{
    const auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.texture.get();
}

void TextureCache::purgeUnused()
{
    for (auto& [file, entry] : _textures)
        entry.texture.loosen();
    std::erase_if(_textures, [](const auto& entry) { return !entry.second.texture.get(); });
}

void TextureCache::trimIdle()
{
    std::vector<std::pair<std::uint64_t, std::map<std::string, Entry>::iterator>> idle;
    std::size_t bytes = 0;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry)
        if (entry->second.texture.isIdle()) {
            const Texture& texture = *entry->second.texture.get();
            bytes += std::size_t(texture.width()) * std::size_t(texture.height()) * 4;
            idle.emplace_back(entry->second.lastUse, entry);
        }
    if (bytes <= _idleBytes)
        return;
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [lastUse, entry] : idle) {
        if (bytes <= _idleBytes)
            break;
        const Texture& texture = *entry->second.texture.get();
        bytes -= std::size_t(texture.width()) * std::size_t(texture.height()) * 4;
        _textures.erase(entry);
    }
}

} // namespace engine
