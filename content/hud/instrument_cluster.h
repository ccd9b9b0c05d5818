#pragma once

#include "engine/scene/component.h"

/// From the driver's seat the instruments stand aside, over the centre console, so that the car's own wheel and dials
/// show. While the on-screen pedals hold the lower corners, they stand above the right-hand ones instead, clear of
/// the buttons down that side. It moves its object within its parent, along the canvas; the parent and both regions
/// are children of the canvas.
class CabinViewShift final : public Component {
public:
    float margin = 16;
    /// Where the right-hand pedals stand, and the column of buttons above them.
    Ref<SceneObject> pedals;
    Ref<SceneObject> sideButtons;
    /// 1 while the instruments stand aside, 0 while they are in the middle.
    float share = 0;

    static void Describe(TypeBuilder<CabinViewShift>& type) {
        type.Field("margin", &CabinViewShift::margin)
            .Field("pedals", &CabinViewShift::pedals)
            .Field("sideButtons", &CabinViewShift::sideButtons)
            .State("share", &CabinViewShift::share);
    }

private:
    void OnFrame() override;
    /// How far the instruments go from the middle of the bottom edge, in the canvas's units.
    Vec2 Aside(SceneObject& region, SceneObject& canvas) const;
};

/// A rev counter round the speed, between a wing for the fuel and lights and one for the gear and driving aids. From
/// the driver's seat it stands aside, above `pedals` while they show, left of `sideButtons`.
SceneObject& AddInstrumentCluster(SceneObject& region, SceneObject& pedals, SceneObject& sideButtons);
