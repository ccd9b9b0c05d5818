/*
 * Checks a running game for faults, each check at its own pace: errors and the player's ability to
 * act after every frame, the player's car and the scene's objects every few frames, and memory by
 * game time. Game classes are reached by name and reflection, through two file-level caches that a
 * new GameWatch clears. The first fault found throws ScriptError and so ends the round of checks.
 * Finish makes a last pass and then prints the measurements.
 */
#include "tests/runner/game_watch.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
/// From the sanitizer's run-time library, whose headers Debian's compiler does not ship.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "engine/core/value.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scenes.h"
#include "tests/runner/class_search.h"
#include "tests/runner/words.h"

namespace {

// Both are counted in frames, so at 60 frames a second the car is checked every 0.1 s and the
// objects every second.
constexpr int kCarCheckFrames = 6;
constexpr int kObjectCheckFrames = 60;
constexpr double kSampleSeconds = 10;
/// A scene's first moments hold what the last one left to be destroyed, and what it has not yet drawn.
constexpr double kSettlingSeconds = 5;
/// Getting in and out, and a scene load, take a few seconds; nothing a player does takes this long.
constexpr double kLongestHelplessSpell = 15;
/// Room around the scenery, for a car in the air above its edge.
constexpr float kWorldMargin = 20;
constexpr size_t kMegabyte = 1 << 20;
/// A car's underside lies this far below the ground under it only when it has sunk into that ground.
constexpr float kDeepestSink = 0.1f;
/// How far below the ground the search for a car's underside starts.
constexpr float kSinkSearchDepth = 5;
/// Lists longer than this are tables, not state.
constexpr size_t kLongestCheckedList = 64;

bool IsFinite(Quat rotation) {
    return ::IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

std::string Describe(const SceneObject& object) {
    std::string path = object.Name();
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) path = above->Name() + '/' + path;
    return path;
}

/// The name of the first number in it, or below it, that is not finite. References are not followed.
std::optional<std::string> FindNonFinite(const Value& value, const std::string& name, int depth) {
    if (const auto* number = value.TryGet<float>()) return std::isfinite(*number) ? std::nullopt : std::optional(name);
    if (const auto* number = value.TryGet<double>()) return std::isfinite(*number) ? std::nullopt : std::optional(name);
    // Numbers are tested before the depth, so one at depth 0 still counts. From a component at
    // depth 3, a list is at 2, a record in it at 1 and that record's numbers at 0.
    if (depth == 0 || !value) return std::nullopt;
    if (value.Is(TypeKind::List)) {
        for (size_t i = 0; i < std::min(value.Size(), kLongestCheckedList); ++i) {
            if (auto found = FindNonFinite(value.At(i), fmt::format("{}[{}]", name, i), depth - 1)) return found;
        }
        return std::nullopt;
    }
    if (!value.Is(TypeKind::Record)) return std::nullopt;
    // Climbs the base types so that inherited members are looked at too.
    for (const TypeInfo* type = &value.Type(); type; type = type->base) {
        for (const MemberInfo& member : type->members) {
            if (member.kind == MemberKind::Static) continue;
            std::optional<Value> part;
            try {
                part = value.Member(member.name);
            } catch (const std::exception&) {
                continue;  // A getter that needs something that is not there now.
            }
            if (!part || part->Is(TypeKind::Reference) || part->Is(TypeKind::Shared)) continue;
            if (auto found = FindNonFinite(*part, name + '.' + member.name, depth - 1)) return found;
        }
    }
    return std::nullopt;
}

/// The first object of a class in the scene, as a path names it, searched for again only once it has gone.
class FirstOf {
public:
    explicit FirstOf(std::string_view className) : className_(className) {}

    /// A new watch may look at another run, whose objects may reuse the old ones' handles.
    void Forget() { found_ = nullptr; }

    // Finds inactive objects as well, so a caller that needs a live one must check that. While no
    // such object exists, each call searches the scene again.
    Value Get() {
        if (!found_) {
            const std::vector<Object*> found = FindByClass(className_, nullptr, 1);
            found_ = found.empty() ? nullptr : found.front();
        }
        return found_ ? Value::ViewObject(found_.Get()) : Value();
    }

private:
    // Only a view: the name must outlive this object, as the string literals below do.
    std::string_view className_;
    Ref<Object> found_;
};

FirstOf sceneManager("Zolt_SceneManager");
FirstOf character("Kel_EnterExitPlayer");

SceneObject* PlayerCar() {
    const Value manager = sceneManager.Get();
    return manager ? SceneObjectOf(manager.Member("activePlayerVehicle").value_or(Value())) : nullptr;
}

/// The character's object while it is in the scene on foot.
SceneObject* Walker() {
    SceneObject* walker = SceneObjectOf(character.Get());
    return walker && walker->ActiveInHierarchy() ? walker : nullptr;
}

bool IsGettingInOrOut() {
    // Goes by the printed value, so a missing character or member counts as not animating.
    const Value player = character.Get();
    return player && player.Member("IsInOutAnimationPlaying").value_or(Value()).ToString() == "true";
}

/// The scenery straight below the car's middle, seen from just above its roof (so not a bridge over it), and the
/// car's own underside on that line.
std::optional<std::pair<RaycastHit, RaycastHit>> GroundAndUnderside(SceneObject& car) {
    // Only solid colliders attached to the car's own body count; triggers would stretch the box
    // beyond what can touch the ground.
    const Ref<Rigidbody> body = car.Get<Rigidbody>();
    Bounds bounds;
    for (const Ref<Collider> collider : car.GetAllInChildren<Collider>()) {
        if (!collider->IsTrigger() && collider->AttachedBody() == body) bounds.Include(collider->WorldBounds());
    }
    if (bounds.IsEmpty()) return std::nullopt;
    const Vec3 middle = bounds.Center();
    const Vec3 roof{middle.x, bounds.max.y + 0.01f, middle.z};
    std::optional<RaycastHit> ground;
    // Casts down and passes through anything with a body, such as another car, by starting again 1
    // mm below the hit. The length is recomputed so that each cast ends 5 m below the car's lowest
    // point: from 1.51 with the bottom at 0 it is 6.51. Finding nothing there means that the car
    // is high in the air, which is no fault here.
    for (Ray ray{roof, -kUp}; !ground || ground->collider->AttachedBody(); ray.origin.y = ground->point.y - 0.001f) {
        ground = Physics::Raycast(ray, ray.origin.y - bounds.min.y + kSinkSearchDepth, {.ignore = car});
        if (!ground) return std::nullopt;
    }
    // Casts up from 5 m under the ground, so that the car's bottom is met before its top even when
    // it has sunk. Ground and other bodies on the way are passed by starting again 1 mm above each
    // hit.
    for (Ray ray{{middle.x, ground->point.y - kSinkSearchDepth, middle.z}, kUp};;) {
        const auto hit = Physics::Raycast(ray, roof.y - ray.origin.y);
        if (!hit) return std::nullopt;
        if (hit->collider->AttachedBody() == body) return std::pair(*ground, *hit);
        ray.origin.y = hit->point.y + 0.001f;
    }
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / kMegabyte; }

}  // namespace

size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // The allocator counts blocks that it maps directly apart from those in its arenas, so both
    // are needed for the live total.
    return info.uordblks + info.hblkhd;
#endif
}

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0;
    size_t resident = 0;
    // The first two fields are the total and the resident size, in pages. If the file cannot be
    // read, the result is 0.
    statm >> total >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Errors logged before this point are not held against the run, and the player has the full
// helpless spell from here.
GameWatch::GameWatch()
    : startTime_(Time::Now()),
      startWall_(std::chrono::steady_clock::now()),
      startErrors_(Log::ErrorCount()),
      lastAbleTime_(Time::Now()) {
    sceneManager.Forget();
    character.Forget();
}

void GameWatch::AfterFrame() {
    ++frames_;
    if (Log::ErrorCount() > startErrors_) throw ScriptError("an error was logged, at {:.2f} s", Time::Now());
    if (frames_ % kCarCheckFrames == 0) CheckPlayerCar();
    if (frames_ % kObjectCheckFrames == 0) CheckObjects();
    CheckPlayerCanAct();
    if (Time::Now() >= nextSampleTime_) SampleMemory();
}

void GameWatch::CheckPlayerCar() const {
    SceneObject* car = PlayerCar();
    if (!car) return;
    car->Walk(Include::ActiveOnly, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const Value state = Value::ViewObject(component.get());
            const std::string name = Describe(object) + ':' + state.Type().name;
            if (const auto found = FindNonFinite(state, name, 3)) {
                throw ScriptError("the player's car has {} that is not finite", *found);
            }
        }
        return true;
    });
    const auto found = GroundAndUnderside(*car);
    // No ground within reach, or no part of the car on the middle line, leaves nothing to compare.
    if (!found) return;
    const auto& [ground, underside] = *found;
    // With the ground at 2.00, an underside at 1.95 passes and one at 1.85 is reported as sunk by
    // 0.15 m.
    if (underside.point.y < ground.point.y - kDeepestSink) {
        throw ScriptError("the player's car {} has sunk {:.2f} m into {}: its {} is at {}", Describe(*car),
                          ground.point.y - underside.point.y, Describe(ground.collider->Owner()),
                          Describe(underside.collider->Owner()), Value::Of(underside.point).ToString());
    }
}

void GameWatch::CheckObjects() {
    const Bounds& world = World();
    const auto inWorld = [&world](Vec3 point) {
        // There is no upper limit, since a car may be thrown high. Sideways the margin is 20 m,
        // below the scenery only 1 m.
        return point.x >= world.min.x - kWorldMargin && point.x <= world.max.x + kWorldMargin &&
               point.z >= world.min.z - kWorldMargin && point.z <= world.max.z + kWorldMargin &&
               point.y >= world.min.y - 1;
    };
    Scenes::Walk(Include::ActiveOnly, [&](const SceneObject& object) {
        if (!IsFinite(object.Position()) || !IsFinite(object.Rotation())) {
            throw ScriptError("{} stands at {} turned {}", Describe(object), Value::Of(object.Position()).ToString(),
                              Value::Of(object.Rotation()).ToString());
        }
        const Ref<Rigidbody> body = object.Get<Rigidbody>();
        // Wheels tell a car from other loose bodies, which may leave the world without a fault.
        const bool isCar = body && !body->IsKinematic() && object.GetInChildren<WheelCollider>();
        if (isCar && !inWorld(object.Position())) {
            throw ScriptError("{} has left the world, which ends at {} and {}: it is at {}", Describe(object),
                              Value::Of(world.min).ToString(), Value::Of(world.max).ToString(),
                              Value::Of(object.Position()).ToString());
        }
        return true;
    });
    if (const SceneObject* walker = Walker(); walker && !inWorld(walker->Position())) {
        throw ScriptError("the character has left the world: it is at {}", Value::Of(walker->Position()).ToString());
    }
}

/// The scenery's extent: every enabled solid that belongs to no body.
const Bounds& GameWatch::World() {
    // The extent is kept for as long as the scene's name stays the same. An empty one is not kept,
    // so it is measured again at the next call.
    if (worldScene_ == Scenes::CurrentName() && !world_.IsEmpty()) return world_;
    worldScene_ = Scenes::CurrentName();
    world_ = {};
    for (Object* found : FindByClass("Collider", nullptr, SIZE_MAX)) {
        const auto& collider = static_cast<const Collider&>(*found);
        // The search also returns inactive colliders, and those on bodies move, so neither may
        // widen the world.
        if (collider.IsTrigger() || collider.AttachedBody() || !collider.Owner().ActiveInHierarchy()) continue;
        if (const Bounds bounds = collider.WorldBounds(); !bounds.IsEmpty()) world_.Include(bounds);
    }
    return world_;
}

void GameWatch::CheckPlayerCanAct() {
    if (PlayerCar() || Walker() || IsGettingInOrOut()) lastAbleTime_ = Time::Now();
    // The spell is measured from the last frame in which the player could act: if that was at 100
    // s, the first frame after 115 s throws.
    if (Time::Now() > lastAbleTime_ + kLongestHelplessSpell) {
        throw ScriptError("for {} s the player has been neither on foot nor at the wheel", kLongestHelplessSpell);
    }
}

void GameWatch::SampleMemory() {
    // Set before the early return below, so a scene that is still settling is not sampled again in
    // every frame.
    nextSampleTime_ = Time::Now() + kSampleSeconds;
    peakResident_ = std::max(peakResident_, ResidentBytes());
    if (sampledScene_ != Scenes::CurrentName()) {
        sampledScene_ = Scenes::CurrentName();
        // A scene's start is the moment when a sample first notices it, not its load. If that is
        // at 20 s, this sample ends early and the one at 30 s is the first to be recorded.
        sceneStartTime_ = Time::Now();
    }
    if (Time::Now() < sceneStartTime_ + kSettlingSeconds) return;

    const auto [entry, isFirstVisit] = memory_.try_emplace(sampledScene_);
    SceneMemory& memory = entry->second;
    memory.last = HeapBytes();
    memory.peak = std::max(memory.peak, memory.last);
    if (memory.samples++ == 0) memory.first = memory.last;
    // A scene seen for the first time opens another 12 samples, about 2 minutes, in which the
    // baseline may rise. It never falls, and returning to a known scene does not reopen it.
    if (isFirstVisit) baselineSamplesLeft_ = kBaselineSamples;
    if (baselineSamplesLeft_ > 0) {
        --baselineSamplesLeft_;
        baseline_ = std::max(baseline_, memory.last);
    } else if (memory.last > baseline_ + kHeapGrowthLimit) {
        throw ScriptError("the heap has grown from {:.1f} MB to {:.1f} MB", Megabytes(baseline_),
                          Megabytes(memory.last));
    }
}

// A fault in these last checks throws before the summary is printed. A scene that has not settled
// by now adds no sample, and one that never did has no line of its own.
void GameWatch::Finish() {
    nextSampleTime_ = 0;
    SampleMemory();
    CheckObjects();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
    const double played = Time::Now() - startTime_;
    fmt::print(stderr,
               "wander: {:.0f} s of game time in {:.1f} s, {:.1f} game seconds a second; heap baseline {:.1f} MB; "
               "resident at most {:.1f} MB\n",
               played, wall, played / wall, Megabytes(baseline_), Megabytes(peakResident_));
    for (const auto& [scene, memory] : memory_) {
        fmt::print(stderr,
                   "wander: heap in the {}: {:.1f} MB first, {:.1f} MB last, {:.1f} MB at most, in {} samples\n", scene,
                   Megabytes(memory.first), Megabytes(memory.last), Megabytes(memory.peak), memory.samples);
    }
}
