/*
 * Measures the cost of a physics step for two fixtures that share one shape: built from a car
 * count, with a Step and a Kmh. CarStep takes either as a template argument, warms it up untimed
 * and then times its steps. CarStepRatio holds both at once and compares their processor time.
 * Floor, StartOf and the cruising speed are common to both, so that they do like work.
 */
#include <ctime>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "app/game_registry.h"
#include "content/cars/running_gear.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_run.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/input/car_input.h"

// One physics step of cars that circle, each in a square of its own, on the same floor: ours against Bullet's vehicle.

namespace {

constexpr float kStep = 0.02f;
// At 0.02 s a step this is 10 s of driving, which lets the cars settle on their wheels and gather
// speed before timing starts.
constexpr int kWarmUpSteps = 500;
constexpr float kCruiseKmh = 30;

/// Triangles, like the game's roads. On a box this large, Bullet's rays are too coarse for its cars to drive.
CollisionMesh Floor() {
    // Both triangles are wound so that the cross product of their edges points up, along +Y.
    return {{{-1000, 0, -1000}, {-1000, 0, 1000}, {1000, 0, 1000}, {1000, 0, -1000}}, {0, 1, 2, 0, 2, 3}};
}

// Rows of 16, 80 apart, by integer division: car 0 starts at (-640, 0, -640) and car 17 at (-560,
// 0, -560). The largest count, 256, fills 16 rows and stays well inside the floor's 1000 to either
// side.
Vec3 StartOf(int car) { return Vec3(car % 16 - 8, 0, car / 16 - 8) * 80.0f; }

class OurCars {
public:
    explicit OurCars(int count) : run_(WithoutScenes()) {
        // The run has to be started before the ground and the cars are put into it.
        run_.Start();
        auto& ground = SceneObject::Create("Ground").Add<MeshCollider>();
        ground.SetSharedMesh(std::make_shared<CollisionMesh>(Floor()));
        ground.SetMaterial(PhysicsMaterial::Named("Asphalt"));
        for (int i = 0; i < count; ++i) {
            SceneObject::Assemble("Car", [&](SceneObject& root) {
                root.SetLocalPosition(StartOf(i));
                cars_.push_back(BuildRunningGear(root, {.tankLitres = 0}).car);
            });
        }
    }

    /// A whole frame of one step's length, so the parts' frame work counts too.
    void Step() {
        for (const Ref<Zolt_CarController> car : cars_) {
            // The throttle is cut at the cruising speed and returns below it, so the speed hovers
            // there. The constant steering makes the circle.
            car->Inputs()->OverrideInputs({.throttleInput = car->speed < kCruiseKmh ? 0.3f : 0, .steerInput = 0.5f});
        }
        run_.Frame(kStep);
    }

    float Kmh() const { return cars_.back()->speed; }

private:
    // Keeps the game's types and hooks but drops its scenes, so that the step's cost is that of
    // the cars and the ground.
    static Registry WithoutScenes() {
        Registry registry = MakeGameRegistry();
        registry.scenes.clear();
        return registry;
    }

    // Declared before the cars, so that the references to them go before the run does.
    GameRun run_;
    std::vector<Ref<Zolt_CarController>> cars_;
};

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class BulletCars {
public:
    explicit BulletCars(int count) {
        world_.setGravity({0, -9.81f, 0});
        // Bullet then updates the bounds of active bodies only, and skips the static floor on each
        // step.
        world_.setForceUpdateAllAabbs(false);
        AddFloor();
        for (int i = 0; i < count; ++i) AddCar(StartOf(i));
    }

    // The bodies are destroyed before the world, as they are declared after it, so they must leave
    // it first or it would be left with dangling pointers.
    ~BulletCars() {
        for (const auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void Step() {
        for (const auto& car : cars_) {
            const float force = car->getCurrentSpeedKmHour() < kCruiseKmh ? 1500 : 0;
            // Wheel numbers follow the order of spec_.wheelCenters, so this relies on the rear
            // pair being third and fourth there.
            for (const int rear : {2, 3}) car->applyEngineForce(force, rear);
        }
        // With 0 substeps, Bullet advances by exactly the time given, in a single step, and does
        // not interpolate. That matches the one step of OurCars.
        world_.stepSimulation(kStep, 0);
    }

    float Kmh() const { return cars_.back()->getCurrentSpeedKmHour(); }

private:
    btRigidBody& AddBody(float mass, btCollisionShape& shape, Vec3 position) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        // A mass of 0 makes a static body in Bullet, which needs no inertia.
        if (mass > 0) shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform.setOrigin(ToBullet(position));
        // The world and the body keep plain pointers: bodies_ owns the body, and the shape must
        // outlive it. The reference returned stays valid as the vector grows, because each body is
        // allocated on its own.
        world_.addRigidBody(bodies_.emplace_back(std::make_unique<btRigidBody>(info)).get());
        return *bodies_.back();
    }

    void AddFloor() {
        const CollisionMesh floor = Floor();
        const auto corner = [&](size_t i) { return ToBullet(floor.positions[floor.indices[i]]); };
        for (size_t i = 0; i < floor.indices.size(); i += 3)
            triangles_.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // The tree over the triangles is built here, so they must all have been added. The shape
        // goes on pointing at triangles_.
        floorShape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
        AddBody(0, *floorShape_, {});
    }

    void AddCar(Vec3 position) {
        // A Bullet box is centred on its body's origin, so the body is placed at the collider's
        // centre and not at the car's root.
        btRigidBody& body = AddBody(spec_.mass, carShape_, position + spec_.colliders[0].center);
        // A body that fell asleep would cost next to nothing and spoil the comparison.
        body.setActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 25;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2.5f;
        auto& car = *cars_.emplace_back(std::make_unique<btRaycastVehicle>(tuning, &body, &raycaster_));
        // Right is X, up is Y and forward is Z, which agrees with the wheels' downward ray and
        // their axle along X.
        car.setCoordinateSystem(0, 1, 2);
        for (const Vec3 center : spec_.wheelCenters) {
            // Wheel centres are relative to the car's root, but Bullet wants mounts relative to
            // the body's origin, hence the subtraction. The mount sits 0.1 above the wheel's
            // centre, and the suspension's rest length is 0.2.
            const Vec3 mount = center - spec_.colliders[0].center + kUp * 0.1f;
            const bool front = center.z > 0;
            car.addWheel(ToBullet(mount), {0, -1, 0}, {-1, 0, 0}, 0.2f, spec_.wheelRadius, tuning, front).m_steering =
                front ? 0.2f : 0;
        }
        world_.addAction(&car);
    }

    // The order of these members matters: carShape_ reads spec_, the world takes pointers to the
    // four parts above it, and destruction runs in reverse.
    const RunningGearSpec spec_;
    btTriangleMesh triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> floorShape_;
    btBoxShape carShape_{ToBullet(spec_.colliders[0].size / 2.0f)};
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDefaultVehicleRaycaster raycaster_{&world_};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> cars_;
};

template <class Cars>
void CarStep(benchmark::State& state) {
    Cars cars(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) cars.Step();
    for (auto _ : state) cars.Step();
    // Counts car steps, so that items per second can be compared between counts: 10 iterations
    // with 32 cars are 320 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["km/h"] = cars.Kmh();  // Shows that the cars really were driving.
}

void CarCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(CarStep<OurCars>)->Name("CarStep/ours")->Apply(CarCounts);
BENCHMARK(CarStep<BulletCars>)->Name("CarStep/bullet")->Apply(CarCounts);

/// Seconds of this thread's processor time, which the machine's other work hardly changes.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Both kinds of car in turn, a few steps at a time, so that both meet the same load. The counter is how long our step
/// takes against Bullet's.
void CarStepRatio(benchmark::State& state) {
    constexpr int kStepsInTurn = 10;
    const int count = static_cast<int>(state.range(0));
    OurCars ours(count);
    BulletCars bullet(count);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.Step();
        bullet.Step();
    }
    const auto secondsFor = [](auto& cars) {
        const double start = ThreadSeconds();
        for (int i = 0; i < kStepsInTurn; ++i) cars.Step();
        return ThreadSeconds() - start;
    };
    double oursSeconds = 0;
    double bulletSeconds = 0;
    for (auto _ : state) {
        oursSeconds += secondsFor(ours);
        bulletSeconds += secondsFor(bullet);
    }
    // Dividing the sums weighs a slow turn by its length, where a mean of ratios would not. The
    // 300 iterations of 10 steps come to 3,000 steps for each kind.
    state.counters["ours_over_bullet"] = oursSeconds / bulletSeconds;
}
BENCHMARK(CarStepRatio)->Arg(32)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
