#pragma once

#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;
struct Collision;

/// The hooks that run for every enabled component, over and over.
enum class Tick : uint8_t { PhysicsStep, Frame, LateFrame };

enum class ContactPhase { Enter, Stay, Exit };

/// The execution order of the engine's own components, which are ready before the game's are created.
inline constexpr int kEngineExecutionOrder = -1000;

/// A piece of behaviour on a scene object. Override the hooks that you need: the others cost nothing.
/// An exception that leaves a hook is logged and ends only that call.
class Component : public Object {
public:
    ~Component() override;

    /// Not yet available in the constructor.
    SceneObject& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }
    /// Whether `OnStart` has run, so that another component may run it as a step of its own.
    bool HasStarted() const { return started_; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the routine at once, up to its first wait. It survives disabling, and ends when the object is deactivated
    /// or the component destroyed. The handle is empty if it has ended already; the object must be active.
    RoutineHandle StartRoutine(Routine routine);
    /// Clears the handle, which may be empty already.
    static void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    /// Calls after that much game time, even on an inactive object, unless the component is destroyed first.
    void CallAfter(float seconds, std::function<void()> call);
    void CallAfter(float seconds, std::string method);
    void CancelCalls();

    /// "Object name (Class)".
    std::string ToString() const override;

    /// For the physics: tells every component of an active object, enabled or not.
    static void NotifyTrigger(SceneObject& object, ContactPhase phase, Ref<Collider> other);
    static void NotifyCollision(SceneObject& object, ContactPhase phase, const Collision& collision);

protected:
    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame for which the component is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that is destroyed along with it can still be read.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Asks for `OnPlacementChanged`, so that a system need not poll objects that hardly ever move.
    void WatchPlacement();
    /// The transform or parent of `origin` changed, or its layer; `origin` is the owner or above it.
    /// Called from inside the change, while enabled: take a note and leave the scene alone.
    virtual void OnPlacementChanged(SceneObject& /*origin*/) {}

private:
    friend class SceneObject;
    friend class TickScheduler;
    friend class World;

    // Reaching one of these defaults proves that the class has no override, and takes the component off that list.
    // They are private so that an override cannot call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` have become due.
    void Reconcile();
    void CallHook(void (Component::*hook)());

    static constexpr int kUnlisted = -1;

    SceneObject* owner_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::array<int, 3> tickSlots_{kUnlisted, kUnlisted, kUnlisted};
    int executionOrder_ = 0;
    uint32_t creationSerial_ = 0;
    uint8_t unusedTicks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool retired_ = false;
    bool farewellDone_ = false;
    bool watchesPlacement_ = false;
};

/// Copies the component's whole object, as `SceneObject::Copy` does, and returns its counterpart in the copy.
template <std::derived_from<Component> T, class... Placement>
T& CopyOf(Ref<T> original, const Placement&... placement) {
    return *original->Owner().Copy(placement...).template Get<T>();
}
