/*
 * Keeps decoded pictures in two maps, one for textures of their own and one for frames on shared
 * pages. A request tries the map first, then decodes the file, stores the result and trims the
 * idle entries. Both maps share one use counter, which orders their entries by age, and one budget
 * for idle bytes.
 */
#include "Engine/Drawing/TextureCache.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {

std::size_t bytesOf(const Image& image)
{
    return std::size_t(image.width) * std::size_t(image.height) * sizeof(Rgba);
}

/// The entry of a file that is still in memory, marked as used now.
template <class T>
T* reuse(std::map<std::string, T>& entries, const std::string& file, std::uint64_t use)
{
    // An entry can outlast its picture once its hold is loosened, so one that holds nothing counts
    // as missing and is overwritten by the next load.
    const auto found = entries.find(file);
    if (found == entries.end() || !found->second.held.get())
        return nullptr;
    found->second.lastUse = use;
    return &found->second;
}

template <class T>
void loosenAll(std::map<std::string, T>& entries)
{
    for (auto& [file, entry] : entries)
        entry.held.loosen();
    // What is still here after loosening is held by someone else, and stays findable until they
    // let go.
    std::erase_if(entries, [](const auto& entry) { return !entry.second.held.get(); });
}

} // namespace

TextureCache& TextureCache::shared()
{
    return service<TextureCache>();
}

std::optional<Image> TextureCache::decode(const std::string& file)
{
    const auto bytes = Files::shared().read(file);
    if (!bytes)
        return std::nullopt;
    auto image = Image::decode(*bytes);
    // The name is noted only when decoding fails, and `insert` succeeds only the first time, which
    // limits the warning to one a file. `purgeAll` does not clear these names.
    if (!image && _reported.insert(file).second)
        logWarning("{}: not a whole PNG or JPEG picture of at most {} pixels a side", file, Image::kMaxSide);
    return image;
}

Texture* TextureCache::load(const std::string& file)
{
    if (auto* entry = reuse(_textures, file, ++_uses))
        return entry->held.use();
    // `decode` and `keep` leave the counter alone, so the new entry gets the use number taken by
    // the lookup above.
    auto image = decode(file);
    return image ? keep(file, std::move(*image)) : nullptr;
}

SpriteFrame* TextureCache::picture(const std::string& file)
{
    if (auto* entry = reuse(_pictures, file, ++_uses))
        return entry->held.use();
    // A large picture that is in memory already needs no second reading.
    if (const Texture* whole = find(file); whole && !PicturePages::fits(whole->width(), whole->height()))
        return SpriteFrame::create(load(file));
    auto image = decode(file);
    if (!image)
        return nullptr;
    if (!PicturePages::fits(image->width, image->height))
        return SpriteFrame::create(keep(file, std::move(*image)));
    // The page takes the image without a move, as its size is still needed for the entry below.
    SpriteFrame* frame = _pages.add(*image);
    _pictures[file] = {frame, _uses, bytesOf(*image)};
    trimIdle();
    return frame;
}

Texture* TextureCache::keep(const std::string& file, Image image)
{
    // Measured before the move, which empties the image.
    const std::size_t bytes = bytesOf(image);
    Texture* texture = Texture::create(std::move(image));
    _textures[file] = {texture, _uses, bytes};
    trimIdle();
    return texture;
}

Texture* TextureCache::find(const std::string& file) const
{
    // Only looks: the entry's last use stays as it was, so asking here does not save a picture
    // from trimming.
    const auto found = _textures.find(file);
    return found == _textures.end() ? nullptr : found->second.held.get();
}

void TextureCache::purgeUnused()
{
    loosenAll(_textures);
    loosenAll(_pictures);
    // Comes last, since a page can empty only once its frames are let go.
    _pages.dropEmptyPages();
}

void TextureCache::purgeAll()
{
    _textures.clear();
    _pictures.clear();
    _pages.dropEmptyPages();
}

// Runs only after a picture is stored, so a budget lowered by `setIdleBytes` takes effect at the
// next store.
void TextureCache::trimIdle()
{
    struct Idle {
        std::uint64_t lastUse;
        std::size_t bytes;
        std::function<void()> drop;
    };
    std::vector<Idle> idle;
    std::size_t bytes = 0;
    const auto gather = [&](auto& entries) {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            if (entry->second.held.isIdle()) {
                bytes += entry->second.bytes;
                // The iterator is kept for later, which is sound in a map: erasing one entry
                // leaves the iterators to the others valid.
                idle.push_back({entry->second.lastUse, entry->second.bytes,
                                [&entries, entry] { entries.erase(entry); }});
            }
    };
    gather(_textures);
    gather(_pictures);
    if (bytes <= _idleBytes)
        return;
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUse < b.lastUse; });
    // With a budget of 64 MB and idle pictures of 30, 25 and 20 MB, oldest first, the total of 75
    // falls to 45 after the first drop, and the other two stay.
    for (const Idle& one : idle) {
        if (bytes <= _idleBytes)
            break;
        bytes -= one.bytes;
        one.drop();
    }
    _pages.dropEmptyPages();
}

} // namespace engine
