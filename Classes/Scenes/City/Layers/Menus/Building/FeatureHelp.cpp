#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"

#include "Overlays/Components/Menus.h"
#include "Overlays/Components/SceneFileHelper.h"

namespace {

constexpr const char* kHelpFile = "tutorial_single_func.ccbi";

} // namespace

engine::Node* openFeatureHelp(engine::Node* parent, const std::string& key, Place place)
{
    if (!parent || !SceneFileHelper::exists(kHelpFile))
        return nullptr;
    // One book at a time: a second opener, such as the branch choice that comes up again after a
    // headquarters upgrade, leaves the book already showing alone instead of stacking another on it.
    for (const auto& child : parent->children())
        if (dynamic_cast<FeatureHelpPages*>(child.get()))
            return nullptr;
    engine::Node* pages = readMenuFile(kHelpFile, parent);
    auto* keyed = dynamic_cast<FeatureHelpPages*>(pages);
    if (!keyed)
        return nullptr;
    keyed->setKey(key);
    showMenu(parent, pages, place);
    return pages;
}
