/*
 * Lays a disc over each wheel and raises its opacity with the wheel's speed. The discs are made
 * once at the start, in the order of the car's wheels, and the late frame update pairs the two
 * lists by index. Without a disc template there are no discs and the update does nothing.
 */
#include "vehicle/effects/wheel_blur.h"

#include "engine/render/mesh_renderer.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/settings.h"

namespace {

constexpr float kClearance = 0.004f;

void Cover(Zolt_WheelCollider& wheel, MeshRenderer& disc, float blur) {
    // The side is read from the wheel's place in its parent: negative x is left, where the disc is
    // turned half round to face away from the car.
    const bool left = wheel.Owner().LocalPosition().x < 0;
    const Pose outwards{{}, AngleAxis(left ? 180 : 0, kUp)};
    // The shift comes after the turn, so it leads outwards on both sides. A tyre 0.3 m wide puts
    // the disc 0.154 m from the wheel's centre, just clear of the sidewall.
    disc.Owner().SetWorldPose(wheel.wheelModel->WorldPose() * outwards * Pose{kRight * (wheel.width / 2 + kClearance)});
    disc.OwnMaterial()->color.a = blur;
}

}  // namespace

void Zolt_WheelBlur::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_WheelBlur::OnStart() {
    if (!ZoltSettings() || !ZoltSettings()->wheelBlur) return;
    for (const Ref<Zolt_WheelCollider> wheel : CarController()->AllWheelColliders()) {
        SceneObject& disc = ZoltSettings()->wheelBlur->Copy(Owner());
        disc.SetLayer(Owner().GetLayer());
        disc.SetLocalScale(Vec3(wheel->WheelCollider()->radius));
        discs.push_back(disc.Get<MeshRenderer>());
    }
    // The new discs stay hidden until a wheel turns fast enough.
    Reload();
}

void Zolt_WheelBlur::Reload() {
    for (const Ref<MeshRenderer> disc : discs) disc->SetEnabled(false);
}

void Zolt_WheelBlur::OnLateFrame() {
    const std::vector<Ref<Zolt_WheelCollider>>& wheels = CarController()->AllWheelColliders();
    for (size_t i = 0; i < std::min(discs.size(), wheels.size()); ++i) {
        Zolt_WheelCollider& wheel = *wheels[i];
        const bool shown = wheel.IsWorking() && wheel.wheelModel;
        // With the default limits, 525 rpm in either direction gives (525 - 250) / (800 - 250) =
        // 0.5. At 250 rpm or less the disc is switched off.
        const float blur = shown ? InverseLerp(startRpm, fullRpm, std::abs(wheel.WheelCollider()->Rpm())) : 0;
        discs[i]->SetEnabled(blur > 0);
        if (blur > 0) Cover(wheel, *discs[i], blur);
    }
}

void Zolt_WheelBlur::Describe(TypeBuilder<Zolt_WheelBlur>& type) {
    type.Base<Zolt_Component>()
        .Field("startRpm", &Zolt_WheelBlur::startRpm)
        .Field("fullRpm", &Zolt_WheelBlur::fullRpm)
        .State("discs", &Zolt_WheelBlur::discs);
}

void Zolt_WheelBlur::HearDetail(Zolt_Lod& lod) {
    const Ref<Zolt_CarController> car = CarController();
    if (!car || !car->OtherAddonsManager()) return;  // Only an add-on that the car holds.
    lod.wheelBlur = *this;
    lod.SwitchWithLevel(*this);
}
