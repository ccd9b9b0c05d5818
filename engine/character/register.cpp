#include "engine/character/register.h"

#include "engine/character/first_person_controller.h"
#include "engine/character/third_person_controller.h"
#include "engine/scene/registry.h"

void RegisterCharacter(Registry& registry) {
    registry.AddTypes<CharacterController, ThirdPersonController, FirstPersonController>();
}
