/*
 * Turns the drawn cabin, wipers and brakes into working parts by adding vehicle components to
 * their objects. AddHinged does the common step, passing on the hinge's axis, and the callers set
 * the limits from the travel stored with each hinge. FitCabinControls covers what the driver
 * handles and sees; FitBrakes and FitJumpMode stand alone. All of them need the body and the
 * running gear to be built already.
 */
#include "content/cars/fittings/cabin.h"

#include "content/cars/car_finish.h"
#include "content/cars/drivable_car.h"
#include "content/cars/rear_view_mirror.h"
#include "content/places/map_markers.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/addons/jump_mode.h"
#include "vehicle/cabin/brakes.h"
#include "vehicle/cabin/driver_seat.h"
#include "vehicle/cabin/levers.h"
#include "vehicle/cabin/pedals.h"
#include "vehicle/cabin/wipers.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"

namespace {

// Any further, and the driver's head would meet the roof or the knees the dashboard.
constexpr float kSeatRise = 0.1f;
// Applies both ways, so the seat has 0.2 of slide in all.
constexpr float kSeatSlide = 0.1f;

// The cast goes by number, so the hinge's axis values must match those of RotateAround. The limit
// is left to the caller, because the parts keep it in differently named fields.
template <class Part>
Part& AddHinged(const CarHinge& hinge) {
    Part& part = hinge.object->Add<Part>();
    part.rotateAround = static_cast<RotateAround>(hinge.axis);
    return part;
}

// Sets the source up to loop but does not start it.
void AddMotorSound(SceneObject& object, std::string_view clip) {
    auto& motor = object.Add<AudioSource>();
    motor.SetClip(Sounds::Clip(clip));
    motor.SetLoop(true);
    motor.volume = 0.7f;
    motor.minDistance = 3;
    motor.maxDistance = 25;
}

void FitSeat(const DrivableCar& car) {
    SceneObject& object = *car.body.cabin.driverSeat;
    // The hood camera becomes a child of the seat, so it follows when the seat is adjusted, and
    // also takes part in the shift below.
    car.gear.addons->GetInChildren<Zolt_Exterior_Cameras>(Include::Inactive)->hoodCamera->SetParent(object);
    auto& seat = object.Add<Zolt_DriverSeat>();
    seat.heightLimit = kSeatRise;
    seat.forwardLimit = seat.backLimit = kSeatSlide;
    object.SetLocalPosition(object.LocalPosition() - seat.Offset());  // It was drawn at its middle settings.
}

void FitPedals(const CarCabin& cabin) {
    AddHinged<Zolt_InteriorThrottlePedal>(cabin.throttlePedal).maxAngle = cabin.throttlePedal.travel;
    AddHinged<Zolt_InteriorBrakePedal>(cabin.brakePedal).maxAngle = cabin.brakePedal.travel;
    AddHinged<Zolt_InteriorClutchPedal>(cabin.clutchPedal).maxAngle = cabin.clutchPedal.travel;
    AddHinged<Zolt_InteriorManualHandbrake>(cabin.handbrake).maxAngle = cabin.handbrake.travel;
}

// The paddles differ only in their type; the angle comes from the hinge, as for the levers.
void FitPaddle(const CarHinge& hinge, Zolt_InteriorShifterPedal::ShifterType type) {
    auto& paddle = AddHinged<Zolt_InteriorShifterPedal>(hinge);
    paddle.type = type;
    paddle.angleLimit = hinge.travel;
}

void FitLevers(const CarCabin& cabin) {
    AddHinged<Zolt_InteriorHandbrakeHandle>(cabin.gearLever).angleLimit = cabin.gearLever.travel;
    FitPaddle(cabin.upPaddle, Zolt_InteriorShifterPedal::ShifterType::Up);
    FitPaddle(cabin.downPaddle, Zolt_InteriorShifterPedal::ShifterType::Down);

    auto& stalk = AddHinged<Zolt_InteriorSignalHandle>(cabin.indicatorStalk);
    // One travel serves both directions: 10 gives 10 for right and -10 for left.
    stalk.turnRightAngle = cabin.indicatorStalk.travel;
    stalk.turnLeftAngle = -cabin.indicatorStalk.travel;
    stalk.clip = Sounds::Clip("StalkClick");
}

void FitWipers(const DrivableCar& car) {
    car.root.Add<Zolt_WiperController>();
    for (const CarHinge& arm : car.body.wipers) AddHinged<Zolt_Wiper>(arm).angleLimit = arm.travel;
    // One motor drives all the arms, so only the first carries the sound. The list must not be
    // empty, as front() has no check.
    AddMotorSound(*car.body.wipers.front().object, "Wipers");

    auto& stalk = AddHinged<Zolt_WiperHandle>(car.body.cabin.wiperStalk);
    stalk.angle = car.body.cabin.wiperStalk.travel;
    stalk.clip = Sounds::Clip("StalkClick");
}

void FitRearViewMirror(const DrivableCar& car) {
    const Ref<SceneObject> glass = car.body.cabin.rearViewMirror;
    // A car may have no mirror glass, and is then left as it is.
    if (!glass) return;
    RearViewMirror::Fit(*car.gear.car, *glass->Get<MeshRenderer>(), static_cast<int>(Finish::Metal), WorldLayers());
}

}  // namespace

void FitCabinControls(DrivableCar& car) {
    FitSeat(car);
    FitPedals(car.body.cabin);
    FitLevers(car.body.cabin);
    FitWipers(car);
    FitRearViewMirror(car);
}

void FitBrakes(DrivableCar& car) {
    // Wheel i of the body and wheel i of the running gear are the same wheel, because SpecOf
    // handed them over in that order.
    for (size_t i = 0; i < car.body.wheels.size(); ++i) {
        const CarWheel& wheel = car.body.wheels[i];
        const Ref<Zolt_WheelCollider> collider = car.gear.wheels[i];
        SceneObject& disc = wheel.brakeDisc->Owner();
        disc.Add<Zolt_BrakeDisc>().renderer = wheel.brakeDisc;
        // The disc's parent, not the disc, is registered as the model that does not rotate, so
        // anything else under that parent is covered too.
        collider->Owner().Add<Zolt_WheelNonRotating>().models = disc.Parent();
        wheel.caliper->Add<Zolt_Caliper>().wheelCollider = collider;
    }
}

void FitJumpMode(DrivableCar& car) {
    // Sits below the addons, which FitBodyTilt leaves out of the leaning body.
    SceneObject& object = car.gear.addons->AddChild("Jump Mode");
    AddMotorSound(object, "Hydraulics");
    object.Add<Zolt_JumpMode>();
}
