#pragma once

#include "vehicle/camera/vehicle_camera.h"

/// Swaps the player's car for one of `Zolt_DemoVehicles`.
class Zolt_Demo final : public Zolt_GenericComponent {
public:
    int selectedVehicleIndex = 0;
    Zolt_Camera::CameraMode cameraMode = Zolt_Camera::CameraMode::TPS;

    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    /// Where the player's car stands, or else where the camera does. An index that names no car changes nothing.
    void Spawn();
    /// The swap for a car with a character in it, who climbs into the new one.
    void CheckKelEnterExitVehicles();
    void RestartScene();
    void Quit();

    static void Describe(TypeBuilder<Zolt_Demo>& type);

private:
    Ref<Zolt_CarController> SelectedTemplate() const;
};

/// Shows a panel while the player's car stands on this spot. It goes by distance, so a swap of cars does not upset it.
class Zolt_DemoStand final : public Zolt_GenericComponent {
public:
    Ref<SceneObject> panel;
    float radius = 5;

    static void Describe(TypeBuilder<Zolt_DemoStand>& type);

private:
    void OnFrame() override;
};
