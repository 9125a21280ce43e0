// An animation file and its sprite sheet, as a download may bring them: read from a file, then every frame
// asked for its elements as the player draws them. The first NUL byte separates the sheet from the file.

#include "Engine/Base/Log.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"
#include "others/Hierarchies/HierarchiesSpriteSheet.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

/// Frames past this many are not visited, so that a long animation does not slow the search.
constexpr std::uint32_t kFramesVisited = 512;

// Kept at namespace scope because the exit handler is a plain function and can capture nothing.
std::string g_folder;

// Each input overwrites the same file. The stream is a temporary that closes at the end of its
// statement, so the bytes are on disk before the caller opens the returned path.
std::string writeFile(const char* name, std::string_view bytes)
{
    const std::string path = g_folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

// Results are dropped: the reads only have to end without a crash.
void readAnimation(const std::string& path)
{
    const HierarchiesSpriteAnimation animation(path);
    std::vector<std::vector<HierarchiesSpriteAnimation::Element>> elements;
    const std::uint32_t frames = std::min(animation.getFrameCount(), kFramesVisited);
    // The bound is inclusive, so a file of 10 frames is also asked for frame 10, one past its
    // last; one of 1000 stops at 512.
    for (std::uint32_t frame = 0; frame <= frames; ++frame) {
        elements.clear();
        animation.getFrameElementsAtIndex(frame, elements);
        HierarchiesSpriteAnimation::Event event;
        animation.getEventByFrameId(frame, event);
        for (std::size_t layer = 0; layer < animation.getLayerCount(); ++layer) {
            HierarchiesSpriteAnimation::KeyFrame keyFrame;
            animation.getKeyFrameIncludeIndexAtLayer(std::int64_t(layer), frame, keyFrame);
        }
    }
    for (const HierarchiesSpriteAnimation::Animation& each : animation.getAnimationList()) {
        HierarchiesSpriteAnimation::Animation found;
        animation.getAnimationByName(each.name, found);
    }
    for (std::size_t i = 0; i < animation.getSymbolCount(); ++i) {
        HierarchiesSpriteAnimation::Symbol symbol;
        HierarchiesSpriteAnimation::Item item;
        // The item index comes from the symbol, so it is used only when the symbol was found.
        if (animation.getSymbolByIndex(std::int64_t(i), symbol))
            animation.getItemByIndex(symbol.defaultItemIndex, item);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    std::string name = (std::filesystem::temp_directory_path() / "tavrosk-fuzz-XXXXXX").string();
    // Replaces the X's inside name itself, so the folder's path can be copied only after this
    // call.
    if (!mkdtemp(name.data()))
        std::abort();
    g_folder = name;
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    // Input "ab", NUL, "cd" gives sheet "ab" and file "cd"; later NULs stay in the file. Without a
    // NUL the sheet is empty and the whole input is the animation.
    const std::string_view sheet = split == std::string_view::npos ? std::string_view() : input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? input : input.substr(split + 1);

    const HierarchiesSpriteSheet sprites(writeFile("fuzz.sprites", sheet));
    HierarchiesSpriteSheet::Spr spr;
    sprites.getSpr(sprites.getImageName(), spr);
    readAnimation(writeFile("fuzz.hanims", file));
    return 0;
}
