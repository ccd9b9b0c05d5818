/*
 * Turns the object each frame to the reverse of the camera's direction, using the camera object
 * found in `OnCreate`; if there was none, `OnFrame` leaves the rotation alone.
 */
#include "foundation/billboard_object.h"

#include "engine/render/camera.h"

namespace Quillfen {

void BillboardObject::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) mainCamera_ = camera->Owner();
}

void BillboardObject::OnFrame() {
    if (!mainCamera_) return;
    const Vec3 camera = mainCamera_->EulerAngles();
    Vec3 angles = Owner().EulerAngles();
    // A camera at yaw 30 and pitch 20 gives yaw 210 and pitch -20 before the offsets, which is the
    // exact opposite direction.
    if (horizontal) angles.y = camera.y + 180 + horizontalOffset;
    if (vertical) angles.x = verticalOffset - camera.x;
    Owner().SetEulerAngles(angles);
}

void BillboardObject::Describe(TypeBuilder<BillboardObject>& type) {
    type.Field("horizontal", &BillboardObject::horizontal)
        .Field("horizontalOffset", &BillboardObject::horizontalOffset)
        .Field("vertical", &BillboardObject::vertical)
        .Field("verticalOffset", &BillboardObject::verticalOffset);
}

}  // namespace Quillfen
