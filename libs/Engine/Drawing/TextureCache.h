#pragma once

#include "Engine/Drawing/Cached.h"
#include "Engine/Drawing/PicturePages.h"
#include "Engine/Drawing/Texture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

/// Decodes each picture file once and shares it. Pictures that nothing shows any more stay decoded for the
/// next menu that shows them, up to a budget: beyond it, the least recently used go.
///
/// A file is either a texture of its own (`load`), for whatever needs the whole texture: tiling, a sheet,
/// texture coordinates of its own; or a frame (`picture`), which for a small picture lies on a page
/// shared with others, so that the sprites of a list's icons take one draw call.
class TextureCache {
public:
    /// The bytes of idle pictures kept by default: enough for the sheets of the largest menus, the samurai
    /// sheet and the formation together, so that a menu opened again finds them decoded.
    static constexpr std::size_t kIdleBytes = 64u << 20;

    static TextureCache& shared();

    /// Null when the file is missing or broken, with a warning the first time.
    Texture* load(const std::string& file);
    /// The same as a frame for a sprite. Its texture may hold other pictures beside it.
    SpriteFrame* picture(const std::string& file);
    /// Null unless the file's own texture is in memory.
    Texture* find(const std::string& file) const;

    /// Frees the pictures that nothing holds, and the others as soon as nothing does.
    void purgeUnused();
    /// Every file will be read afresh. A picture lives on for as long as something shows it.
    void purgeAll();
    void setIdleBytes(std::size_t bytes) { _idleBytes = bytes; }
    /// The textures that small pictures share.
    std::size_t pageCount() const { return _pages.pageCount(); }

private:
    template <class T>
    struct Entry {
        Cached<T> held;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };

    std::optional<Image> decode(const std::string& file);
    /// Holds a picture's own texture; null for an empty one.
    Texture* keep(const std::string& file, Image image);
    /// Frees the least recently used idle pictures beyond the budget.
    void trimIdle();

    std::map<std::string, Entry<Texture>> _textures;
    std::map<std::string, Entry<SpriteFrame>> _pictures;
    PicturePages _pages;
    std::uint64_t _uses = 0;
    std::size_t _idleBytes = kIdleBytes;
    std::set<std::string> _reported;
};

} // namespace engine
