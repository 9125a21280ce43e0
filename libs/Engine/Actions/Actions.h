#pragma once

// Every action of the engine, for code that puts several together.
#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
