#pragma once

#include "vehicle/cabin/rotate_around.h"
#include "vehicle/core/component.h"

/// A part that shows what the driver does by turning about one of its own axes. It is placed at rest, and angles are
/// degrees from there.
class Zolt_HingedPart : public Zolt_Component {
public:
    RotateAround rotateAround = RotateAround::X;

    static void Describe(TypeBuilder<Zolt_HingedPart>& type);

protected:
    void OnCreate() override;

    Quat RotationAt(float angle) const;
    void TurnTo(float angle);
    /// Covers this frame's share of the way.
    void EaseTowards(float angle);

private:
    Quat initialRotation_;
};
