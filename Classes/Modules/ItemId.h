#pragma once

#include "Engine/Base/Ref.h"

#include <string>

/// The user object of an item's icon: the unique id or the template id that it stands for.
struct ItemId : engine::Ref {
    explicit ItemId(std::string id) : text(std::move(id)) {}

    const std::string text;
};
