#include "others/Hierarchies/HierarchiesSpriteSheet.h"

#include "Engine/Base/Log.h"
#include "others/Hierarchies/HierarchiesXml.h"

using namespace hierarchies;

namespace {

// Pixel coordinates; larger ones than any texture can have are refused.
constexpr std::uint32_t kMaxPixel = 1 << 16;

/// Reads the `dir` and `spr` trees below `definitions` into a sheet's map.
class Walker {
public:
    explicit Walker(std::map<std::string, HierarchiesSpriteSheet::Spr>& sprs) : _sprs(sprs) {}

    // Siblings are followed in a loop; only directories recurse, and the file's depth is bounded.
    void walk(const XmlNode* node, const std::string& path)
    {
        for (; node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element)
                continue;
            const std::string kind(node->name(), node->name_size());
            if (kind == "spr" && !addSpr(*node, path))
                return;
            if (kind == "dir") {
                const auto name = textAttribute(*node, "name");
                if (!name) {
                    engine::logWarning("parse <dir> Node <name> Attr error at path:{}", path);
                    return;
                }
                walk(node->first_node(), path + *name);
            }
        }
    }

private:
    bool addSpr(const XmlNode& node, const std::string& path)
    {
        HierarchiesSpriteSheet::Spr spr;
        const auto name = textAttribute(node, "name");
        if (!name) {
            engine::logWarning("parse <spr> Node <name> Attr error at path:{}", path);
            return false;
        }
        spr.name = path + *name;
        for (auto [attribute, field] :
             {std::pair{"x", &spr.x}, {"y", &spr.y}, {"w", &spr.w}, {"h", &spr.h}}) {
            const auto value = countAttribute(node, attribute, kMaxPixel);
            if (!value) {
                engine::logWarning("parse <spr> Node <{}> Attr error at path:{}", attribute, path);
                return false;
            }
            *field = *value;
        }
        _sprs.try_emplace(spr.name, spr);
        return true;
    }

    std::map<std::string, HierarchiesSpriteSheet::Spr>& _sprs;
};

} // namespace

HierarchiesSpriteSheet::HierarchiesSpriteSheet(const std::string& path)
{
    XmlFile file(path);
    const XmlNode* image = file.root("img");
    if (!image) {
        engine::logWarning("parse <img> Node error");
        return;
    }
    const auto name = textAttribute(*image, "name");
    if (!name) {
        engine::logWarning("parse <img> Node <name> Attr error");
        return;
    }
    _imageName = *name;
    for (auto [attribute, field] : {std::pair{"w", &_imageWidth}, {"h", &_imageHeight}}) {
        const auto value = countAttribute(*image, attribute, kMaxPixel);
        if (!value) {
            engine::logWarning("parse <img> Node <{}> Attr error", attribute);
            return;
        }
        *field = *value;
    }
    const XmlNode* definitions = image->first_node("definitions");
    if (!definitions) {
        engine::logWarning("parse <definitions> Node error");
        return;
    }
    Walker(_sprs).walk(definitions->first_node(), "");
}

bool HierarchiesSpriteSheet::getSpr(const std::string& key, Spr& out) const
{
    const auto found = _sprs.find(key);
    if (found == _sprs.end())
        return false;
    out = found->second;
    return true;
}
