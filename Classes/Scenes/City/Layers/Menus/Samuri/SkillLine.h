#pragma once

#include "Engine/Base/Color.h"
#include "Json/Value.h"

#include <cstdint>

namespace engine {
class Label;
} // namespace engine

/// The colours of a skill's texts on a sheet, also for a skill that a family mark grants.
inline constexpr engine::Color kActiveSkill{0, 0, 0};
inline constexpr engine::Color kInactiveSkill{166, 166, 166};

/// Skill `line` (1 to 3) of a samurai's template on a sheet: its name, followed while it is locked by the
/// level that unlocks it, and its description; black once unlocked at `level`, grey before.
void fillSkillText(engine::Label& name, engine::Label& desc, const JsonBox::Value& templateRow, int line,
                   std::int64_t level);
