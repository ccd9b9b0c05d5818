/*
 * Describes the first-person controller's eye height on top of its base's fields.
 */
#include "engine/character/first_person_controller.h"

void FirstPersonController::Describe(TypeBuilder<FirstPersonController>& type) {
    type.Base<WalkController>().Field("eyeHeight", &FirstPersonController::eyeHeight);
}
