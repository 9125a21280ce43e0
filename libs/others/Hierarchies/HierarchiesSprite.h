#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/Texture.h"
#include "Engine/Scene/Node.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"
#include "others/Hierarchies/HierarchiesSpriteRuntimeAnimationCache.h"
#include "others/Hierarchies/HierarchiesSpriteSheet.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HierarchiesSprite;

/// Hears the events that an animation file places on its frames.
class HierarchiesSpriteEventDelegate {
public:
    virtual ~HierarchiesSpriteEventDelegate() = default;
    virtual void onFrameEvent(HierarchiesSprite* sprite, const std::string& event) = 0;
};

/// Which item a symbol shows, and the tint of that item's dye part.
struct DyeingAvatarData {
    std::string itemName;
    std::int32_t itemIndex = 0;
    engine::Color dyeColor = engine::kBlack;
};

/// Shows the frames of a ".hanims" animation with the parts of a ".sprites" sheet, in one draw call.
class HierarchiesSprite : public engine::Node {
public:
    /// Null when the sheet's image cannot be loaded.
    static HierarchiesSprite* create(const std::string& sheetPath, const std::string& animationPath,
                                     HierarchiesSpriteEventDelegate* delegate,
                                     const std::string& imageFolder);
    HierarchiesSprite(std::string sheetPath, std::string animationPath,
                      HierarchiesSpriteEventDelegate* delegate, std::string imageFolder);
    ~HierarchiesSprite() override;
    bool init() override;

    /// Shows other files; false, showing nothing, when the new image cannot be loaded. The image is
    /// looked for by the sheet's image name alone; the third argument is kept for callers.
    bool setSpriteFile(const std::string& sheetPath, const std::string& animationPath,
                       const std::string& unused);
    /// True when the frame is shown, or already was.
    bool displayFrameAtIndex(std::uint32_t frame);
    /// Shows the current frame again, with the present avatar, dye, colour and opacity; fires its event
    /// again.
    void freshCurrentFrame();
    std::uint32_t currentFrameIndex() const { return _currentFrame; }

    const std::string& getSheetName() const { return _sheetName; }
    const std::string& getAnimationName() const { return _animationName; }
    const HierarchiesSpriteSheet* getSheet() const { return _sheet.get(); }
    const HierarchiesSpriteAnimation* getAnimation() const { return _animation.get(); }
    engine::Texture* getTexAtlas() const { return _texture; }
    const std::vector<engine::Quad>& quads() const { return _quads; }

    /// Mirrors the drawing about the animation's origin.
    void setFlipX(bool flip) { _flipX = flip; }
    void setFlipY(bool flip) { _flipY = flip; }
    bool getFlipX() const { return _flipX; }
    bool getFlipY() const { return _flipY; }
    void setDelegate(HierarchiesSpriteEventDelegate* delegate) { _delegate = delegate; }
    HierarchiesSpriteEventDelegate* getDelegate() const { return _delegate; }

    void setBlendFunc(engine::Blend blend) { _blend = blend; }
    engine::Blend getBlendFunc() const { return _blend; }
    void setTexture(engine::Texture* texture);
    engine::Texture* getTexture() const { return _texture; }
    void setColor(engine::Color color) override;
    engine::Color getColor() const;
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const { return opacity(); }
    void setOpacityModifyRGB(bool modifies) { _opacityModifiesRgb = modifies; }
    bool isOpacityModifyRGB() const { return _opacityModifiesRgb; }
    /// The engine's textures all hold premultiplied pixels.
    void updateBlendFunc() {}
    void updateOpacityModifyRGB() { _opacityModifiesRgb = true; }

    /// Every symbol S shows the item tag/S where there is one.
    void setAvatarTag(std::string_view tag) { setAvatarTags({tag}); }
    /// The same with the prefix tag1/tag2/.../.
    void setAvatarTags(std::initializer_list<std::string_view> tags);
    /// False, changing nothing, for an unknown symbol or item.
    bool setAvatarMap(const std::string& symbol, const std::string& item);
    /// False for an unknown symbol.
    bool setDyeingWithColor(const std::string& symbol, engine::Color color);
    void setDyeingAllWithColor(engine::Color color);

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    using Entry = HierarchiesSpriteRuntimeAnimationCache::AnimationCacheHashItem;
    using Frame = HierarchiesSpriteRuntimeAnimationCache::FrameCacheItem;
    static constexpr std::uint32_t kNoFrame = 2147483647;

    bool initWithFile(const std::string& imageFolder);
    void takeFiles(const std::string& sheetPath, const std::string& animationPath);
    void giveFilesBack();
    bool loadTexture(const std::string& file);
    void resetAvatars();
    void fireEvent(std::uint32_t frame);
    bool buildFrame(std::uint32_t frame, Entry& entry);
    void addElement(const HierarchiesSpriteAnimation::Element& element, Frame& built) const;
    void show(const Frame& frame);
    void applyPerSpriteData();
    /// The image that a built quad shows under this sprite's avatars, if it has one.
    std::optional<HierarchiesSpriteSheet::Spr> imageOf(const HierarchiesQuadPart& part) const;
    const DyeingAvatarData* avatarOf(std::int32_t symbolIndex) const;

    std::shared_ptr<HierarchiesSpriteSheet> _sheet;
    std::shared_ptr<HierarchiesSpriteAnimation> _animation;
    engine::RefPtr<engine::Texture> _texture;
    bool _flipX = false;
    bool _flipY = false;
    HierarchiesSpriteEventDelegate* _delegate;
    std::string _sheetName;
    std::string _animationName;
    std::string _imageFolder;
    bool _holdsFiles = false;
    bool _inRuntimeCache = false;
    std::map<std::string, DyeingAvatarData> _avatars;
    std::uint32_t _currentFrame = kNoFrame;
    std::vector<engine::Quad> _quads;
    std::vector<HierarchiesQuadPart> _parts;
    engine::Blend _blend;
    engine::Color _displayedColor = engine::kWhite;
    bool _opacityModifiesRgb = false;
};
