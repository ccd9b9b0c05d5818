/*
 * Orbits a target with a goal direction and a shown one that eases after it. Dragging, TurnTo and
 * the idle orbit change only the goal; the late frame step clamps it, moves the shown angles
 * closer and places the object at the set distance, facing the target.
 */
#include "vehicle/camera/showroom_camera.h"

#include "engine/ui/pointer_handlers.h"

namespace {

constexpr float kDegreesPerPixelAndDragSpeed = 0.02f;
constexpr float kIdleBeforeOrbit = 3;
constexpr float kEasing = 12;  // Per second.

}  // namespace

void Zolt_ShowroomCamera::OnDrag(const UiPointerEvent& event) {
    // With the default drag speed a pixel is worth 10 * 0.02 = 0.2 degrees, so 100 pixels turn the
    // view by 20.
    orbitX += event.delta.x * dragSpeed * kDegreesPerPixelAndDragSpeed;
    orbitY -= event.delta.y * dragSpeed * kDegreesPerPixelAndDragSpeed;
    idleSeconds_ = 0;
}

void Zolt_ShowroomCamera::TurnTo(float degrees) {
    // From 350 to 10 this adds Repeat(-160, 360) - 180 = 20 and gives 370. The goal is left
    // unwrapped, because the plain Lerp towards it would otherwise swing back through the whole
    // circle.
    orbitX += Repeat(degrees - orbitX + 180, 360) - 180;
    idleSeconds_ = 0;
}

void Zolt_ShowroomCamera::OnEnable() {
    // Starts at the goal, so the view does not sweep in from a stale direction.
    shown_ = {orbitX, orbitY};
    OnLateFrame();  // It may have been enabled too late in the frame for its turn.
}

void Zolt_ShowroomCamera::OnLateFrame() {
    if (!target) return;
    idleSeconds_ += Time::Delta();
    if (orbitingNow && idleSeconds_ > kIdleBeforeOrbit) orbitX += orbitSpeed * Time::Delta();
    // Clamping the goal itself keeps a drag past the limit from piling up; dragging back then
    // takes effect at once.
    orbitY = std::clamp(orbitY, minY, maxY);
    shown_ = Lerp(shown_, Vec2(orbitX, orbitY), ApproachFactor(kEasing, Time::Delta()));

    const Quat view = target->Rotation() * FromEuler(shown_.y, shown_.x, 0);
    Owner().SetWorldPose({target->Position() - view * kForward * distance, view});
}

void Zolt_ShowroomCamera::Describe(TypeBuilder<Zolt_ShowroomCamera>& type) {
    using Self = Zolt_ShowroomCamera;
    type.Field("target", &Self::target)
        .Field("distance", &Self::distance)
        .Field("orbitingNow", &Self::orbitingNow)
        .Field("orbitSpeed", &Self::orbitSpeed)
        .Field("dragSpeed", &Self::dragSpeed)
        .Field("orbitX", &Self::orbitX)
        .Field("orbitY", &Self::orbitY)
        .Field("minY", &Self::minY)
        .Field("maxY", &Self::maxY)
        .Method("TurnTo", &Self::TurnTo);
}
