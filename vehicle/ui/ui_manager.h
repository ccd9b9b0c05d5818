#pragma once

#include "vehicle/core/component.h"

class Button;
class Zolt_SceneManager;

/// The driving screen: shows its pieces while the player drives, and hides them on foot and in the garage.
class Zolt_UIManager final : public Zolt_UIComponent {
public:
    /// The scene's first active one; empty if there is none.
    static Ref<Zolt_UIManager> Instance();

    /// Gets the player out of the car. Its own object is for others to hide; the manager hides the one above.
    Ref<Button> carGetInButton;
    Ref<Button> cameraButton;
    /// The customization menu, which a customization station opens.
    Ref<SceneObject> customization;
    /// Active exactly while the player drives.
    std::vector<Ref<SceneObject>> drivingOnly;
    /// Lists the keys until the player has first got a car under way.
    Ref<SceneObject> keysHint;

    /// What the screen's buttons call.
    void ChangeCamera();
    void GetOut();

    static void Describe(TypeBuilder<Zolt_UIManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<Zolt_SceneManager> scene_;

    static inline Ref<Zolt_UIManager> instance_;
};
