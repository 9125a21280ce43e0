#pragma once

#include "Engine/Drawing/Cached.h"
#include "Engine/Drawing/Texture.h"

#include <map>
#include <set>
#include <string>

namespace engine {

/// Decodes each picture file once and shares its texture.
class TextureCache {
public:
    static TextureCache& shared();

    /// Null when the file is missing or broken, with a warning the first time.
    Texture* load(const std::string& file);
    /// Null unless the file's texture is in memory.
    Texture* find(const std::string& file) const;

    /// Frees the textures that nothing holds, and the others as soon as nothing does.
    void purgeUnused();
    /// Every file will be read afresh. A texture lives on for as long as something shows it.
    void purgeAll() { _textures.clear(); }

private:
    std::map<std::string, Cached<Texture>> _textures;
    std::set<std::string> _reported;
};

} // namespace engine
