/*
 * Places the seat late in the frame, after the frame step in which the panel changes its settings,
 * counting from the original position each time so that no error builds up.
 */
#include "vehicle/cabin/driver_seat.h"

#include "engine/physics/joint.h"

Vec3 Zolt_DriverSeat::Offset() const {
    // With the default limits, 0.5 leaves the seat where it was placed lengthwise, halfway between
    // -0.2 and 0.2, but raises it by 0.1.
    return {0, heightLimit * Clamp01(heightValue), Lerp(-backLimit, forwardLimit, verticalValue)};
}

void Zolt_DriverSeat::OnCreate() {
    Zolt_Component::OnCreate();
    initialPosition_ = Owner().LocalPosition();
    if (joint) initialJoinAnchor_ = joint->ConnectedAnchor();
}

void Zolt_DriverSeat::OnLateFrame() {
    const Vec3 position = initialPosition_ + Offset();
    if (position == Owner().LocalPosition()) return;
    Owner().SetLocalPosition(position);
    // The anchor shifts by the same offset, or the joint would pull the seat back.
    if (joint) joint->SetConnectedAnchor(initialJoinAnchor_ + Offset());
}

void Zolt_DriverSeat::Describe(TypeBuilder<Zolt_DriverSeat>& type) {
    using Self = Zolt_DriverSeat;
    type.Base<Zolt_Component>()
        .Field("joint", &Self::joint)
        .Field("heightLimit", &Self::heightLimit)
        .Field("heightValue", &Self::heightValue)
        .Field("forwardLimit", &Self::forwardLimit)
        .Field("backLimit", &Self::backLimit)
        .Field("verticalValue", &Self::verticalValue)
        .State("initialPosition", &Self::initialPosition_)
        .State("initialJoinAnchor", &Self::initialJoinAnchor_)
        .Property("Height", &Self::Height, &Self::SetHeight)
        .Property("Forward", &Self::Forward, &Self::SetForward);
}
