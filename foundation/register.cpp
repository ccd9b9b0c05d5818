/*
 * Enters the foundation's component types in the registry and hooks two initialisers into startup.
 * InputSystemExtensions::Initialize is set to run before the first scene and
 * CoroutineManager::Init after it, so code in that scene's start must not count on the latter
 * having run.
 */
#include "foundation/register.h"

#include "engine/scene/registry.h"
#include "foundation/billboard_object.h"
#include "foundation/coroutine_manager.h"
#include "foundation/editor_comment.h"
#include "foundation/input_system_extensions.h"
#include "foundation/player_collider.h"
#include "foundation/ui_panel.h"

void RegisterFoundation(Registry& registry) {
    registry.AddTypes<CoroutineManager, UIPanel, PlayerCollider, PlayerCharacterCollider, PlayerVehicleCollider>();
    registry.AddTypes<Quillfen::BillboardObject, Quillfen::EditorToolkit::EditorComment>();
    registry.AddTypes<Quillfen::Utilities::InputSystemExtensions>();
    registry.AddStartupHook(StartupPhase::BeforeFirstScene, Quillfen::Utilities::InputSystemExtensions::Initialize);
    registry.AddStartupHook(StartupPhase::AfterFirstScene, CoroutineManager::Init);
}
