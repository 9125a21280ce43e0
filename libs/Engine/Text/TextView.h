#pragma once

#include "Engine/Text/TextInput.h"

namespace engine {

/// A field for wrapped lines that scrolls with the caret or a drag. It is anchored at its lower left
/// corner and has no background; the return key starts a new line.
class TextView : public TextInput {
public:
    static TextView* create(Size size) { return make<TextView>(size); }
    explicit TextView(Size size) : TextInput(size, {.multiLine = true}) {}
};

} // namespace engine
