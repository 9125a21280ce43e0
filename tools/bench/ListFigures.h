#pragma once

#include "drive/Verbs.h"

#include <optional>
#include <string>

namespace bench {

/// What a list figure came to: a ratio, or the word that stands in its place.
struct ListFigure {
    std::optional<double> ratio;
    std::string why;
};

/// The long lists' frames scrolling, each over the same list with twenty rows, opened over the town.
struct ListFigures {
    ListFigure levels, roster, bag, friends;
    /// The worst of the four; a list that could not be measured leaves it without a value.
    ListFigure worst() const;
};

/// `frames` of each list at each length, over `turns` in which the two lengths take turns.
ListFigures measureLists(drive::Scope& scope, int frames, int turns);

} // namespace bench
