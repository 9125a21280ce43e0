#pragma once

#include "Engine/Drawing/Cached.h"
#include "Engine/Drawing/Texture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

/// Decodes each picture file once and shares its texture. Pictures that nothing shows any more stay
/// decoded for the next menu that shows them, up to a budget: beyond it, the least recently used go.
class TextureCache {
public:
    /// The bytes of idle pictures kept by default.
    static constexpr std::size_t kIdleBytes = 16u << 20;

    static TextureCache& shared();

    /// Null when the file is missing or broken, with a warning the first time.
    Texture* load(const std::string& file);
    /// Null unless the file's texture is in memory.
    Texture* find(const std::string& file) const;

    /// Frees the textures that nothing holds, and the others as soon as nothing does.
    void purgeUnused();
    /// Every file will be read afresh. A texture lives on for as long as something shows it.
    void purgeAll() { _textures.clear(); }
    void setIdleBytes(std::size_t bytes) { _idleBytes = bytes; }

private:
    struct Entry {
        Cached<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    /// Frees the least recently used idle pictures beyond the budget.
    void trimIdle();

    std::map<std::string, Entry> _textures;
    std::uint64_t _uses = 0;
    std::size_t _idleBytes = kIdleBytes;
    std::set<std::string> _reported;
};

} // namespace engine
