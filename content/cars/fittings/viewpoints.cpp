/*
 * Places the camera mounts from the car's measurements and hands the cabin's moving needles and
 * steering wheel to the dashboard.
 */
#include "content/cars/fittings/viewpoints.h"

#include "content/cars/drivable_car.h"
#include "vehicle/addons/visual_dashboard.h"
#include "vehicle/camera/exterior_cameras.h"

namespace {

constexpr float kDriversGlanceDown = 6;

// Takes the rotation that the part has now as its rest position, so this must run before anything
// turns the needle or the wheel.
Zolt_Visual_Dashboard::Dial DialOf(const CarHinge& hinge) {
    Vec3 axis;
    axis[hinge.axis] = 1;
    return {hinge.object, hinge.object->LocalRotation(), axis, hinge.travel};
}

}  // namespace

void FitViewpoints(DrivableCar& car) {
    const CarShape& shape = car.model.shape;
    SceneObject& object = car.gear.addons->AddChild("Exterior Cameras");
    auto& mounts = object.Add<Zolt_Exterior_Cameras>();
    mounts.bodySize = {shape.width, shape.height, shape.length};
    mounts.hoodCamera = object.AddChild("Hood Camera", car.body.driverEye, FromEuler(kDriversGlanceDown, 0, 0));

    const Vec3 wheel = car.body.wheels[0].center;
    // Stands outside the body, behind and above the wheel's centre: a car 1.8 wide with a wheel at
    // y 0.33 and z 1.3 gives (-1.32, 0.58, -0.15).
    const Vec3 beside{-shape.width / 2 - 0.42f, wheel.y + 0.25f, wheel.z - 1.45f};
    mounts.wheelCamera = object.AddChild("Wheel Camera", beside, FromEuler(2, 3, 0));
}

void FitDashboard(DrivableCar& car) {
    auto& dashboard = car.gear.addons->AddChild("Dashboard").Add<Zolt_Visual_Dashboard>();
    dashboard.steeringWheel = DialOf(car.body.cabin.steeringWheel);
    dashboard.speedDial = DialOf(car.body.cabin.speedNeedle);
    dashboard.RPMDial = DialOf(car.body.cabin.revNeedle);
    dashboard.fuelDial = DialOf(car.body.cabin.fuelNeedle);
}
