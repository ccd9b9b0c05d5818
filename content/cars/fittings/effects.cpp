/*
 * Adds the parts that react to driving, in two groups: FitEffects for damage, particles, blur and
 * exhausts, FitExtras for the optional equipment. Most of them hang under the car's addons object,
 * through AddAddon.
 */
#include "content/cars/fittings/effects.h"

#include "content/cars/car_accessories.h"
#include "content/cars/drivable_car.h"
#include "engine/render/particle_emitter.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/limiter.h"
#include "vehicle/addons/nos.h"
#include "vehicle/addons/recorder.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/effects/wheel_blur.h"

namespace {

// The part takes its box from the bumper's own collider measurements, so the two agree.
void FitBumper(const CarBumper& bumper) {
    auto& part = bumper.object->Add<Zolt_DetachablePart>();
    part.center = bumper.collider.center;
    part.size = bumper.collider.size;
}

// The flame is short and dense: at speed 5 for 0.11 seconds a particle travels about 0.55, and a
// rate of 140 keeps some 15 alive. It starts disabled.
void FitTailpipe(SceneObject& pipe) {
    auto& flame = pipe.Add<ParticleEmitter>();
    flame.SetEnabled(false);
    flame.rate = 140;
    flame.lifetime = 0.11f;
    flame.speed = 5;
    flame.spreadAngle = 14;
    flame.startSize = 0.24f;
    flame.endSize = 0.08f;
    flame.glowing = true;
    pipe.Add<Zolt_Exhaust>().flame = flame;
}

SceneObject& AddAddon(DrivableCar& car, const char* name, Vec3 position = {}) {
    SceneObject& object = car.gear.addons->AddChild(name, position);
    object.SetLayer(car.root.GetLayer());
    return object;
}

}  // namespace

void FitEffects(DrivableCar& car) {
    car.root.AddChild("Damage").Add<Zolt_Damage>();
    FitBumper(car.body.frontBumper);
    FitBumper(car.body.rearBumper);
    car.root.AddChild("Particles").Add<Zolt_Particles>();
    AddAddon(car, "Wheel Blur").Add<Zolt_WheelBlur>();

    SceneObject& exhausts = AddAddon(car, "Exhausts").Add<Zolt_Exhausts>().Owner();
    // The half turn makes a pipe's forward axis point out behind the car.
    for (const Vec3 tip : car.body.mounts.exhausts) FitTailpipe(exhausts.AddChild("Exhaust", tip, AngleAxis(180, kUp)));
}

void FitExtras(DrivableCar& car) {
    AddAddon(car, "NOS").Add<Zolt_Nos>();
    AddAddon(car, "Limiter").Add<Zolt_Limiter>();
    AddAddon(car, "Recorder").Add<Zolt_Recorder>();
    // Owner() leads back from the new component to its object, on which the bar is then built.
    BuildTowBar(AddAddon(car, "Tow Bar", car.body.mounts.towHitch).Add<Zolt_TrailerAttacher>().Owner(), car.model);
}
