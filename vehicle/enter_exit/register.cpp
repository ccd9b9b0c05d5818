/*
 * Makes the door, entry and exit, character input and canvas components known to the registry in
 * one call, along with the enter and exit settings, which go in as an asset under a name instead
 * of as a component type.
 */
#include "vehicle/enter_exit/register.h"

#include "engine/scene/registry.h"
#include "vehicle/cabin/animated_door.h"
#include "vehicle/cabin/door.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/cabin/exterior_mirror.h"
#include "vehicle/core/enter_exit_settings.h"
#include "vehicle/enter_exit/character_canvas.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

void RegisterEnterExit(Registry& registry) {
    registry.AddTypes<Zolt_Door, Zolt_AnimatedDoor, Zolt_DoorWindow, Zolt_ExteriorMirror>();
    registry.AddTypes<Kel_EnterExitManager, Kel_EnterExitPlayer, Kel_EnterExitVehicle>();
    registry.AddTypes<Kel_InputManager, Kel_CharacterCanvas>();
    registry.AddAsset<Kel_EnterExitSettings>("Kel_EnterExitSettings");
}
