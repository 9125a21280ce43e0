#include "Scenes/City/Layers/Menus/NameEntry/NameRules.h"

#include <array>
#include <string_view>

namespace {

/// Names of one blank character: a space, an ideographic space, a tab.
constexpr std::array<std::string_view, 3> kBlankNames = {" ", "\xE3\x80\x80", "\t"};

} // namespace

std::optional<std::string> nameRefusal(const std::string& name)
{
    if (name.empty())
        return "town_friendz_hint10018";
    for (std::string_view blank : kBlankNames)
        if (name == blank)
            return "item_hint_080";
    if (name.size() > kNameMaxBytes)
        return "item_hint_079";
    return std::nullopt;
}
