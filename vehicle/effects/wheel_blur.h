#pragma once

#include "vehicle/core/component.h"

class MeshRenderer;

/// Fades a disc in over each rim as it spins up, so that the spokes blur and do not strobe.
class Zolt_WheelBlur final : public Zolt_Component {
public:
    float startRpm = 250;
    float fullRpm = 800;
    /// In the order of the car's wheels. The template faces +x and is drawn for a tyre of radius 1.
    std::vector<Ref<MeshRenderer>> discs;

    void Reload() override;

    static void Describe(TypeBuilder<Zolt_WheelBlur>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void OnStart() override;
    void OnLateFrame() override;
};
