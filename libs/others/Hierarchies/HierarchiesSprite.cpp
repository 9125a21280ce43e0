/*
 * Shows an animation frame by frame as quads cut from one texture. displayFrameAtIndex takes a
 * frame from the runtime cache, or has buildFrame lay out its elements and store the result; both
 * ways end in show, which copies the quads and lets applyPerSpriteData add this sprite's images
 * and colours to the copy. The setters for colours and avatars change the sprite's state and then
 * redo the current frame through freshCurrentFrame. A sprite has to be in the runtime cache before
 * it can show a frame, and its uses of the two files are counted, so each take is matched by one
 * return.
 */
#include "others/Hierarchies/HierarchiesSprite.h"

#include "Engine/Base/Log.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/TextureCache.h"
#include "others/Hierarchies/HierarchiesFileCaches.h"
#include "others/Hierarchies/HierarchiesGeometry.h"

#include <limits>

using namespace engine;

namespace {

// The bounds start inside out, so that the first corner within this range replaces them. A frame
// without quads keeps them and gets a size of -20000 each way, which show treats as empty.
constexpr float kNoBound = 10000;
// A sheet may hold few parts; there is room for this many quads before the first frame is built.
constexpr std::size_t kFirstQuads = 40;

std::uint8_t times(std::uint8_t value, std::uint8_t factor)
{
    // A factor of 255 leaves the value as it is. The fraction is dropped: 128 by 128 gives 64.
    return std::uint8_t(float(value) * (float(factor) / 255));
}

} // namespace

HierarchiesSprite* HierarchiesSprite::create(const std::string& sheetPath, const std::string& animationPath,
                                             HierarchiesSpriteEventDelegate* delegate,
                                             const std::string& imageFolder)
{
    return make<HierarchiesSprite>(sheetPath, animationPath, delegate, imageFolder);
}

HierarchiesSprite::HierarchiesSprite(std::string sheetPath, std::string animationPath,
                                     HierarchiesSpriteEventDelegate* delegate, std::string imageFolder)
    : _delegate(delegate), _sheetName(std::move(sheetPath)), _animationName(std::move(animationPath)),
      _imageFolder(std::move(imageFolder))
{
}

HierarchiesSprite::~HierarchiesSprite()
{
    // The flag is clear when init failed or setSpriteFile could not load its texture, so the
    // sprite takes itself out only if it was put in.
    if (_inRuntimeCache)
        sharedHierarchiesSpriteRuntimeAnimationCache()->removeHierarchiesSprite(this);
    giveFilesBack();
}

bool HierarchiesSprite::init()
{
    return initWithFile(_imageFolder);
}

bool HierarchiesSprite::initWithFile(const std::string& imageFolder)
{
    takeFiles(_sheetName, _animationName);
    if (!loadTexture(imageFolder + _sheet->getImageName())) {
        // Released by `make`, which destroys it: the files are given back here, once.
        giveFilesBack();
        return false;
    }
    // Node's own setters are used because the overrides in this class would go on to refresh a
    // frame, and none is shown yet.
    Node::setOpacity(255);
    Node::setColor(kWhite);
    _displayedColor = kWhite;
    _opacityModifiesRgb = false;
    _blend = {};
    updateBlendFunc();
    updateOpacityModifyRGB();
    _flipX = _flipY = false;
    resetAvatars();

    // With kNoFrame the request for frame 0 is not taken for a repeat. The insertion has to come
    // before it, since displayFrameAtIndex gives up without a cache entry. Its result is not
    // checked, so a sprite whose first frame cannot be built is still created.
    _currentFrame = kNoFrame;
    sharedHierarchiesSpriteRuntimeAnimationCache()->insertHierarchiesSprite(this);
    _inRuntimeCache = true;
    displayFrameAtIndex(0);
    return true;
}

void HierarchiesSprite::takeFiles(const std::string& sheetPath, const std::string& animationPath)
{
    auto* sheets = sharedHierarchiesSpriteSheetCache();
    auto* animations = sharedHierarchiesSpriteAnimationCache();
    // Adding counts the use and makes sure the path is held; share then fetches the same object
    // without counting again. The shared pointers keep both objects alive if the caches are
    // purged. The paths are stored because the uses are given back under them.
    sheets->addSpriteSheet(sheetPath);
    animations->addAnimation(animationPath);
    _sheet = sheets->share(sheetPath);
    _animation = animations->share(animationPath);
    _sheetName = sheetPath;
    _animationName = animationPath;
    _holdsFiles = true;
}

void HierarchiesSprite::giveFilesBack()
{
    // The exchange lets this run twice without harm. After a failed init the destructor calls it
    // again, and a second removal would take away a use that belongs to another sprite.
    if (!std::exchange(_holdsFiles, false))
        return;
    sharedHierarchiesSpriteAnimationCache()->removeAnimation(_animationName);
    sharedHierarchiesSpriteSheetCache()->removeSpriteSheet(_sheetName);
}

bool HierarchiesSprite::loadTexture(const std::string& file)
{
    _texture = TextureCache::shared().load(file);
    _quads.clear();
    _quads.reserve(kFirstQuads);
    return _texture != nullptr;
}

bool HierarchiesSprite::setSpriteFile(const std::string& sheetPath, const std::string& animationPath,
                                      const std::string& /*unused*/)
{
    auto* runtime = sharedHierarchiesSpriteRuntimeAnimationCache();
    if (std::exchange(_inRuntimeCache, false))
        runtime->removeHierarchiesSprite(this);
    // The old uses must go back before takeFiles overwrites the paths they are counted under. If
    // this sprite was the last user and the same paths are given again, the files are read anew.
    giveFilesBack();
    takeFiles(sheetPath, animationPath);
    _parts.clear();
    // On failure the sprite holds the new files but has no quads and stays out of the runtime
    // cache, so draw shows nothing.
    if (!loadTexture(_sheet->getImageName()))
        return false;
    runtime->insertHierarchiesSprite(this);
    _inRuntimeCache = true;
    resetAvatars();
    _currentFrame = kNoFrame;
    displayFrameAtIndex(0);
    return true;
}

void HierarchiesSprite::resetAvatars()
{
    // Every symbol goes back to its default item and a white dye, which drops earlier avatar and
    // dye choices. The loop ends at the first index that has no symbol.
    _avatars.clear();
    HierarchiesSpriteAnimation::Symbol symbol;
    for (std::size_t i = 0; _animation->getSymbolByIndex(std::int64_t(i), symbol); ++i) {
        HierarchiesSpriteAnimation::Item item;
        _animation->getItemByIndex(symbol.defaultItemIndex, item);
        _avatars[symbol.name] = {item.name, symbol.defaultItemIndex, kWhite};
    }
}

bool HierarchiesSprite::displayFrameAtIndex(std::uint32_t frame)
{
    if (frame == _currentFrame)
        return true;
    // The delegate hears of the frame before it is shown. The cache entry is looked up only
    // afterwards, so no pointer into the cache is held while the delegate's code runs.
    fireEvent(frame);
    Entry* entry = sharedHierarchiesSpriteRuntimeAnimationCache()->find(_animationName);
    if (!entry) {
        logWarning("{}: no cache item", _animationName);
        return false;
    }
    if (frame < entry->frames.size() && entry->frames[frame].built) {
        _currentFrame = frame;
        show(entry->frames[frame]);
        return true;
    }
    return buildFrame(frame, *entry);
}

void HierarchiesSprite::fireEvent(std::uint32_t frame)
{
    HierarchiesSpriteAnimation::Event event;
    if (_delegate && _animation->getEventByFrameId(frame, event))
        _delegate->onFrameEvent(this, event.content);
}

void HierarchiesSprite::freshCurrentFrame()
{
    // Forgetting the current frame first gets the request past the test for a repeated frame. If
    // no frame was shown, the old value is kNoFrame too, the two match and nothing happens.
    displayFrameAtIndex(std::exchange(_currentFrame, kNoFrame));
}

bool HierarchiesSprite::buildFrame(std::uint32_t frame, Entry& entry)
{
    std::vector<std::vector<HierarchiesSpriteAnimation::Element>> layers;
    const int count = _animation->getFrameElementsAtIndex(frame, layers);
    // Only a negative count is a failure; a frame with 0 elements is valid and is stored as an
    // empty one. A failure leaves the current frame and its quads as they were.
    if (count < 0) {
        logWarning("{}: no elements at frame {}", _animationName, frame);
        return false;
    }
    _currentFrame = frame;
    Frame built;
    // An element can bring two quads, its item and the item's dyeing part.
    built.quads.reserve(std::size_t(count) * 2);
    Vec2 low{kNoBound, kNoBound};
    Vec2 high{-kNoBound, -kNoBound};
    // The first layer of the file lies on top, so it is drawn last.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (const auto& element : *layer)
            addElement(element, built);
    }
    for (const Quad& quad : built.quads)
        hierarchies::widenBounds(quad, low, high);
    built.rect = {low, {high.x - low.x, high.y - low.y}};
    // show copies the frame before it is moved into the cache, so the stored quads stay free of
    // this sprite's colours.
    show(built);
    HierarchiesSpriteRuntimeAnimationCache::store(entry, frame, std::move(built));
    return true;
}

void HierarchiesSprite::addElement(const HierarchiesSpriteAnimation::Element& element, Frame& built) const
{
    // An element that names no symbol, or whose symbol names no item, is left out.
    HierarchiesSpriteAnimation::Item item;
    const DyeingAvatarData* avatar = avatarOf(element.symbolIndex);
    if (!avatar || !_animation->getItemByIndex(avatar->itemIndex, item))
        return;
    const auto place = [&](const HierarchiesSpriteAnimation::Item& part, const std::string& image,
                           bool isDye) {
        HierarchiesSpriteSheet::Spr spr;
        _sheet->getSpr(image, spr);
        built.quads.push_back(hierarchies::placeQuad(part, element, float(spr.w), float(spr.h)));
        // Quads and parts are pushed in pairs, because applyPerSpriteData looks up the part of a
        // quad by the same index.
        built.parts.push_back({isDye, element.symbolIndex});
    };
    place(item, avatar->itemName, false);
    // The dyeing part uses the same element and comes after its item, so it lies on top of it. An
    // index of -1 means that the item has none.
    HierarchiesSpriteAnimation::Item dye;
    if (item.dyeingPartItemIndex != -1 && _animation->getItemByIndex(item.dyeingPartItemIndex, dye))
        place(dye, dye.name, true);
}

const DyeingAvatarData* HierarchiesSprite::avatarOf(std::int32_t symbolIndex) const
{
    // Elements name a symbol by index but avatars are kept by symbol name, hence the two lookups.
    // The pointer leads into `_avatars` and holds until resetAvatars clears the map.
    HierarchiesSpriteAnimation::Symbol symbol;
    if (!_animation->getSymbolByIndex(symbolIndex, symbol))
        return nullptr;
    const auto found = _avatars.find(symbol.name);
    return found == _avatars.end() ? nullptr : &found->second;
}

void HierarchiesSprite::show(const Frame& frame)
{
    // The quads must be a fresh copy each time: applyPerSpriteData multiplies colours in place, so
    // a second pass over the same quads would tint them twice.
    _quads = frame.quads;
    _parts = frame.parts;
    const Rect& rect = frame.rect;
    // An empty frame has no extent to measure the origin by; it is put at the corner.
    const bool hasArea = rect.size.width > 0 && rect.size.height > 0;
    // The anchor lands on the animation's origin, which keeps the figure in place while its bounds
    // change from frame to frame. Bounds from -20 to 60 are 80 wide and give 20 / 80 = 0.25.
    setAnchor(hasArea ? Vec2{-rect.minX() / rect.size.width, -rect.minY() / rect.size.height} : Vec2{});
    setContentSize(hasArea ? rect.size : Size{});
    applyPerSpriteData();
}

std::optional<HierarchiesSpriteSheet::Spr> HierarchiesSprite::imageOf(const HierarchiesQuadPart& part) const
{
    // The image is found through this sprite's own avatars at the time of showing, so a cached
    // frame need not carry the image choices of the sprite that built it. Any failed lookup gives
    // nullopt, and the quad is then made clear.
    const DyeingAvatarData* avatar = avatarOf(part.symbolIndex);
    HierarchiesSpriteAnimation::Item item;
    if (!avatar || !_animation->getItemByIndex(avatar->itemIndex, item))
        return std::nullopt;
    std::string name = avatar->itemName;
    if (part.isDye) {
        HierarchiesSpriteAnimation::Item dye;
        if (item.dyeingPartItemIndex == -1 || !_animation->getItemByIndex(item.dyeingPartItemIndex, dye))
            return std::nullopt;
        name = dye.name;
    }
    HierarchiesSpriteSheet::Spr spr;
    if (!_sheet->getSpr(name, spr))
        return std::nullopt;
    return spr;
}

void HierarchiesSprite::applyPerSpriteData()
{
    // Opacity enters once, through the premultiplication at the end, so the colour is the one that was set.
    const Color color = Node::color();
    // White at full opacity would multiply by one, so ordinary parts skip that step. Dyeing parts
    // do not, as their tint is the avatar's dye.
    const bool plain = opacity() == 255 && color == kWhite;
    for (std::size_t i = 0; i < _quads.size(); ++i) {
        Quad& quad = _quads[i];
        const HierarchiesQuadPart& part = _parts[i];
        const std::optional<HierarchiesSpriteSheet::Spr> spr = imageOf(part);
        if (spr)
            hierarchies::mapTexture(quad, *spr, _sheet->getImageWidth(), _sheet->getImageHeight());
        // avatarOf cannot return null here, since imageOf gives an image only after finding the
        // same avatar. A dyeing part takes its dye in place of the sprite's colour, but opacity
        // applies to it as well.
        const Color tint = !spr ? kBlack : part.isDye ? avatarOf(part.symbolIndex)->dyeColor : color;
        for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
            Rgba& c = corner->color;
            // A quad without an image is made clear rather than removed, which keeps quads and
            // parts in step.
            if (!spr)
                c = {0, 0, 0, 0};
            else if (part.isDye || !plain)
                c = {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, opacity())};
            // The engine's vertices hold premultiplied colour, as its textures do.
            c = premultiplied({c.r, c.g, c.b}, c.a);
        }
    }
}

void HierarchiesSprite::setTexture(Texture* texture)
{
    _texture = texture;
    updateOpacityModifyRGB();
    updateBlendFunc();
    freshCurrentFrame();
}

void HierarchiesSprite::setColor(Color color)
{
    Node::setColor(color);
    _displayedColor = color;
    if (_opacityModifiesRgb) {
        // The product is an int, so it does not overflow a byte before the division: 200 at
        // opacity 128 gives 100.
        const auto scaled = [this](std::uint8_t channel) { return std::uint8_t(channel * opacity() / 255); };
        _displayedColor = {scaled(color.r), scaled(color.g), scaled(color.b)};
    }
    freshCurrentFrame();
}

Color HierarchiesSprite::getColor() const
{
    return _opacityModifiesRgb ? color() : _displayedColor;
}

void HierarchiesSprite::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    // color() is the colour as it was set, so the scaling starts from it each time and does not
    // build up over repeated changes of opacity.
    if (_opacityModifiesRgb)
        setColor(color());
    freshCurrentFrame();
}

void HierarchiesSprite::setAvatarTags(std::initializer_list<std::string_view> tags)
{
    std::string prefix;
    for (std::string_view tag : tags)
        (prefix += tag) += '/';
    for (auto& [symbol, avatar] : _avatars) {
        HierarchiesSpriteAnimation::Item item;
        // The tags form a path in front of the symbol's name: tags "a" and "b" with the symbol
        // "arm" look for the item "a/b/arm". A symbol without such an item keeps the one it has,
        // and the dye stays in either case.
        const int index = _animation->getItemByNameReturnIndex(prefix + symbol, item);
        if (index >= 0)
            avatar = {item.name, index, avatar.dyeColor};
    }
    freshCurrentFrame();
}

bool HierarchiesSprite::setAvatarMap(const std::string& symbol, const std::string& item)
{
    const auto found = _avatars.find(symbol);
    HierarchiesSpriteAnimation::Item record;
    // Both names are checked before anything changes, so an unknown symbol or item leaves the
    // avatar as it was.
    const int index = found == _avatars.end() ? -1 : _animation->getItemByNameReturnIndex(item, record);
    if (index < 0)
        return false;
    found->second.itemName = record.name;
    found->second.itemIndex = index;
    freshCurrentFrame();
    return true;
}

bool HierarchiesSprite::setDyeingWithColor(const std::string& symbol, Color color)
{
    const auto found = _avatars.find(symbol);
    if (found == _avatars.end())
        return false;
    // The dye is kept even if the present item has no dyeing part, and it shows once an item with
    // one is chosen.
    found->second.dyeColor = color;
    freshCurrentFrame();
    return true;
}

void HierarchiesSprite::setDyeingAllWithColor(Color color)
{
    for (auto& [symbol, avatar] : _avatars)
        avatar.dyeColor = color;
    freshCurrentFrame();
}

void HierarchiesSprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (_quads.empty() || !_texture)
        return;
    const Size size = contentSize();
    // The quads lie around the animation's origin, while the node's space begins at the corner of
    // its content. With a width of 80 and an anchor of 0.25 the shift is 20, which brings a left
    // edge of -20 to 0. The flip stands last in the product and so acts first, mirroring about the
    // origin and not about the middle of the bounds.
    const Transform toOrigin{.tx = anchor().x * size.width, .ty = anchor().y * size.height};
    const Transform flip{.a = _flipX ? -1.0f : 1.0f, .d = _flipY ? -1.0f : 1.0f};
    renderer.draw(_texture, _blend, _quads, toWorld * toOrigin * flip);
}
