/*
 * Prepares a car to be driven: the way in and out, the collider that counts as the player, and a
 * hidden figure in the seat. The figure's pose is measured from this car's own controls.
 */
#include "content/cars/fittings/driver.h"

#include "content/cars/drivable_car.h"
#include "content/character/figure.h"
#include "content/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "foundation/player_collider.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

constexpr float kGripFromHub = 0.17f;

// Measures the wheel and the pedal from the driver's hip, in the car's own space, so the pose
// doesn't depend on where the car stands.
Figure::DrivingPosture PostureIn(const DrivableCar& car) {
    const auto fromHip = [&car](const CarHinge& control) {
        return car.root.InverseTransformPoint(control.object->Position()) - car.body.driverHip;
    };
    const Vec3 hub = fromHip(car.body.cabin.steeringWheel);
    const Vec3 pedal = fromHip(car.body.cabin.brakePedal);
    // The ankle stays at least 0.05 below the hip: a pedal at -0.2 gives -0.32, but one at 0.1
    // gives -0.05, not -0.02.
    return {.hand = {kGripFromHub, hub.y, hub.z}, .ankle = {0.12f, std::min(pedal.y - 0.12f, -0.05f), 0.62f}};
}

SceneObject& AddSeatedFigure(const DrivableCar& car) {
    const auto mesh =
        Resources::Shared(car.model.id + "/Driver", [&car] { return Figure::SeatedMesh(PostureIn(car)); });
    SceneObject& figure = car.body.cabin.driverSeat->AddChild("Driver");
    MeshRenderer::AddTo(figure, mesh, {Materials::Matte()}).castShadows = false;
    figure.SetLayer(car.root.GetLayer());
    figure.SetActive(false);
    return figure;
}

}  // namespace

void FitDriver(DrivableCar& car) {
    car.root.Add<Kel_EnterExitVehicle>().getOutPosition =
        car.root.AddChild("Get Out Position", car.body.doors.front().standingSpot);
    // Needs at least one collider, as the exit point above needs at least one door.
    car.gear.colliders.front()->Owner().Add<PlayerVehicleCollider>();
    car.driver = AddSeatedFigure(car);
}
