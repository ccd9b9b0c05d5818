#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

/// Shows the character's share of the HUD while the player is on foot.
class Kel_CharacterCanvas final : public Component {
public:
    static constexpr int kOnFoot = 0;
    static constexpr int kInVehicle = 1;
    /// The virtual button that switches between the third- and the first-person view.
    static constexpr const char* kNextCameraButton = "Next Camera";

    static inline PerRun<Event<Ref<Kel_CharacterCanvas>>> OnKelCanvasSpawned;

    int displayType = kOnFoot;
    std::vector<Ref<SceneObject>> onFootPanels;
    Ref<SceneObject> getInPrompt;  ///< Shown while a car is in reach.
    Ref<SceneObject> getInKey;     ///< On the prompt, unless the player has only a touch screen.
    /// The keys for walking, shown at the start of a run until the character has walked a few metres.
    Ref<SceneObject> keysHint;
    Ref<SceneObject> nextCameraButton;

    static void PressNextCamera();

    static void Describe(TypeBuilder<Kel_CharacterCanvas>& type);

private:
    void OnEnable() override { OnKelCanvasSpawned->Raise(this); }
    void OnLateFrame() override;
    bool ShowsKeysHint(const SceneObject& character);

    std::optional<Vec3> start_;
};
