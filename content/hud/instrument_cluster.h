#pragma once

#include "engine/scene/component.h"

/// From the driver's seat the instruments stand aside, over the centre console, so that the car's own wheel and dials
/// show. Not while the on-screen pedals hold that corner. It moves its object within its parent, along the canvas.
class CabinViewShift final : public Component {
public:
    float margin = 16;
    /// 1 while the instruments stand aside, 0 while they are in the middle.
    float share = 0;

    static void Describe(TypeBuilder<CabinViewShift>& type) {
        type.Field("margin", &CabinViewShift::margin).State("share", &CabinViewShift::share);
    }

private:
    void OnFrame() override;
};

/// A rev counter round the speed, between a wing for the fuel and lights and one for the gear and driving aids.
SceneObject& AddInstrumentCluster(SceneObject& region);
