/*
 * Adds the cabin's component types to the registry that the caller passes in, batch by batch.
 * Shared base classes stay off the lists; the concrete classes built on them are named instead.
 */
#include "vehicle/cabin/register.h"

#include "engine/scene/registry.h"
#include "vehicle/addons/jump_mode.h"
#include "vehicle/cabin/brakes.h"
#include "vehicle/cabin/cabin_buttons.h"
#include "vehicle/cabin/cabin_drawer.h"
#include "vehicle/cabin/control_panels.h"
#include "vehicle/cabin/driver_seat.h"
#include "vehicle/cabin/levers.h"
#include "vehicle/cabin/pedals.h"
#include "vehicle/cabin/wipers.h"
#include "vehicle/ui/hold_button.h"

void RegisterCabin(Registry& registry) {
    // Zolt_InteriorPedal itself cannot be listed as something to create: its InputValue is pure
    // virtual, so only its subclasses can be made.
    registry.AddTypes<Zolt_InteriorThrottlePedal, Zolt_InteriorBrakePedal, Zolt_InteriorClutchPedal>();
    // Zolt_SprungLever is represented here by its two final subclasses, the handbrake handle and
    // the shifter.
    registry.AddTypes<Zolt_InteriorManualHandbrake, Zolt_InteriorHandbrakeHandle, Zolt_InteriorShifterPedal>();
    registry.AddTypes<Zolt_DriverSeat, Zolt_InteriorSignalHandle, Zolt_WiperController, Zolt_Wiper, Zolt_WiperHandle>();
    registry.AddTypes<Zolt_BrakeDisc, Zolt_WheelNonRotating, Zolt_Caliper, Zolt_JumpMode>();

    registry.AddTypes<Zolt_CabinDrawer, Zolt_DoorControlPanel, Zolt_WindowControlPanel, Zolt_DriverSeatControlPanel>();
    registry.AddTypes<Zolt_DoorButton, Zolt_WindowButton, Zolt_MirrorButton, Zolt_WiperButton, Zolt_LightButton>();
    registry.AddTypes<Zolt_Button, Zolt_JumpModeButton, Zolt_SirenButton, Zolt_DriftModeToggle, Zolt_EngineToggle>();
    registry.AddTypes<Zolt_AidButton>();
}
