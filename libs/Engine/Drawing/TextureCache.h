#pragma once

#include "Engine/Drawing/Texture.h"

#include <map>
#include <string>

namespace engine {

/// Decodes each picture file once and shares its texture.
class TextureCache {
public:
    static TextureCache& shared();

    /// Null, with a warning, when the file is missing or broken.
    Texture* load(const std::string& file);
    /// Null unless the file is cached.
    Texture* find(const std::string& file) const;
    std::size_t size() const { return _textures.size(); }

    // A texture that is forgotten lives on for as long as something shows it.

    void remove(const std::string& file) { _textures.erase(file); }
    /// Forgets the textures that no frame and no node holds.
    void purgeUnused();
    void purgeAll() { _textures.clear(); }

private:
    std::map<std::string, RefPtr<Texture>> _textures;
};

} // namespace engine
