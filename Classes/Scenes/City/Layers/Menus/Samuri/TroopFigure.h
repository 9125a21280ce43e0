#pragma once

#include "Json/Value.h"

class HierarchiesSprite;

/// A troop of "json/soldier_base.json" standing at ease: its animation ("Sprites", "Hanims", pictures
/// beside them) playing "idle" for ever, turned to face right, at `scale`. Null when its files are
/// refused or missing.
HierarchiesSprite* troopFigure(const JsonBox::Value& troop, float scale);
