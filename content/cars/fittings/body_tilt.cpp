/*
 * Prepares a car so that its visible body can lean while its physics stays level.
 * SeparateDoorSkins first splits each door into a hinge and a skin below it. After the other
 * fittings, FitBodyTilt sorts the root's children: loose bodywork moves under one new parent, and
 * certain vehicle parts stay in place as targets of the anchor. The skins are then found by the
 * name that the first step gave them.
 */
#include "content/cars/fittings/body_tilt.h"

#include "content/cars/drivable_car.h"
#include "engine/physics/collider.h"
#include "engine/render/decal_projector.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/addons/body_tilt.h"
#include "vehicle/camera/exterior_cameras.h"

namespace {

constexpr const char* kSkin = "Skin";
/// Tyres slip little before they slide, and an ordinary bend should show some roll.
constexpr float kTiltMultiplier = 6;
constexpr float kMaxTiltAngle = 4;

template <class... Components>
bool HoldsAny(const SceneObject& object) {
    return (static_cast<bool>(object.GetInChildren<Components>(Include::Inactive)) || ...);
}

// An object leans if it holds something visible, but no collider, wheel, caliper, brake disc or
// the addons. Inactive objects count too, so a lamp that is switched off is not left behind.
bool Leans(const DrivableCar& car, const SceneObject& object) {
    const auto belongsTo = [&object](const CarWheel& wheel) {
        return wheel.object->IsWithin(object) || wheel.caliper->IsWithin(object) ||
               wheel.brakeDisc->Owner().IsWithin(object);
    };
    return HoldsAny<MeshRenderer, Light, DecalProjector>(object) && !HoldsAny<Collider>(object) &&
           !car.gear.addons->IsWithin(object) && std::ranges::none_of(car.body.wheels, belongsTo);
}

}  // namespace

void SeparateDoorSkins(DrivableCar& car) {
    for (CarDoor& door : car.body.doors) {
        SceneObject& skin = *door.hinge.object;
        // The new hinge copies the name and pose, so this must come before the skin is renamed and
        // moved.
        SceneObject& hinge = car.root.AddChild(skin.Name(), skin.LocalPosition(), skin.LocalRotation());
        hinge.SetLayer(skin.GetLayer());
        // Keeps the order of the root's children, which FitBodyTilt reads. For a door at 3, the
        // hinge takes 3 and the skin leaves the list, so the rest keep their places.
        hinge.SetSiblingIndex(skin.SiblingIndex());
        skin.SetName(kSkin);
        skin.SetParent(hinge, false);
        skin.SetLocalPose({});
        door.hinge.object = hinge;
    }
}

void FitBodyTilt(DrivableCar& car) {
    auto& tilt = car.gear.addons->AddChild("Body Tilt").Add<Zolt_BodyTilt>();
    tilt.tiltMultiplier = kTiltMultiplier;
    tilt.maxTiltAngle = kMaxTiltAngle;
    Zolt_BodyTilt_Anchor& anchor = *tilt.Anchor();

    // Bodywork moves in its own right, so it needs a parent that leans. The car's parts have to stay where they are.
    const std::vector<Ref<SceneObject>> children = car.root.Children();
    // Needs at least one collider, on a direct child of the root, since its sibling index is used
    // as a position in the list.
    const auto runningGear = children.begin() + car.gear.colliders.front()->Owner().SiblingIndex();
    SceneObject& body = car.root.AddChild("Sprung Body");
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (!Leans(car, **child)) continue;
        const Ref<Zolt_Component> part = (*child)->Get<Zolt_Component>();
        if (part && child > runningGear) {
            anchor.AddComponentTarget(part);
        } else {
            (*child)->SetParent(body, false);
        }
    }
    body.SetSiblingIndex(0);

    tilt.skins = {body};
    for (const CarDoor& door : car.body.doors) tilt.skins.push_back(door.hinge.object->FindChild(kSkin));
    // Leans keeps the addons out, so the cameras below them have to be named here.
    anchor.AddComponentTarget(car.gear.addons->GetInChildren<Zolt_Exterior_Cameras>(Include::Inactive));
}
