/*
 * Registers the character components, and has the engine's load phase require the two walk axes
 * from the input.
 */
#include "engine/character/register.h"

#include "engine/character/first_person_controller.h"
#include "engine/character/third_person_controller.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

void RegisterCharacter(Registry& registry) {
    registry.AddTypes<CharacterController, ThirdPersonController, FirstPersonController>();
    registry.AddStartupHook(StartupPhase::EngineLoad, [] { Input::RequireAxes({kWalkAxes[0], kWalkAxes[1]}); });
}
