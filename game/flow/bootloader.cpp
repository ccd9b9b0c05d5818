/*
 * Hides the RAM warning and loads scene 1 as soon as it is created, and offers CloseGame by name
 * through Describe.
 */
#include "game/flow/bootloader.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

void Bootloader::Describe(TypeBuilder<Bootloader>& type) {
    type.Field("ramWarning", &Bootloader::ramWarning).Method("CloseGame", &Bootloader::CloseGame);
}

void Bootloader::OnCreate() {
    ramWarning->SetActive(false);
    Scenes::Load(1);
}

void Bootloader::CloseGame() { Application::Quit(); }
