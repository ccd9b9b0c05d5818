#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/flow/bootloader.h"
#include "game/flow/scene_controller.h"

void RegisterGame(Registry& registry) { registry.AddTypes<Bootloader, SceneController>(); }
