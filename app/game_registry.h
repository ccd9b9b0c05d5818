#pragma once

#include "engine/scene/registry.h"

/// The whole game: every module's types, start-up hooks, assets and scenes.
Registry MakeGameRegistry();
