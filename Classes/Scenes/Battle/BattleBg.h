#pragma once

#include "Engine/Scene/Layer.h"

#include <string>

/// The picture behind the battle: the record's background, or else a random one of the table's.
class BattleBg : public engine::Layer {
public:
    static BattleBg* create() { return engine::make<BattleBg>(); }
    bool init() override;

    /// The file of the table's picture at a random row; empty when the table has none.
    static std::string randomBackground();
};
