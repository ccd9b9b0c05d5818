/*
 * Carries a component through its life and calls its hooks. `Reconcile` compares what should hold,
 * from the object's activity and the component's own flags, with what has been done, and runs the
 * hooks that are due. Hooks called here go through `Guarded`, and routines and delayed calls go to
 * the routine scheduler under the component's id.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/tick_scheduler.h"
#include "engine/scene/world.h"

namespace {

/// By index: a hook may add components.
template <class Call>
void TellComponents(SceneObject& object, Call call) {
    // The count is taken once, so components added by a hook are not told of this event. Activity
    // is asked before each call, so the rest are skipped once a hook deactivates the object.
    for (size_t i = 0, count = object.Components().size(); i < count && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(component.Id(), [&] { call(component); });
    }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the wish is recorded, and the `Reconcile` that creates the component
    // acts on it.
    if (created_) Reconcile();
}

void Component::Destroy() { World::Get().DestroyLater(*this); }

void Component::CallHook(void (Component::*hook)()) {
    Guarded(Id(), [&] { (this->*hook)(); });
}

void Component::Reconcile() {
    const auto isPresent = [this] { return owner_->ActiveInHierarchy() && !retired_; };
    // The flag is set before the hook runs, so `SetEnabled` inside `OnCreate` can reconcile at
    // once without creating a second time.
    if (isPresent() && !std::exchange(created_, true)) {
        creationSerial_ = TickScheduler::Get().NextCreationSerial();
        CallHook(&Component::OnCreate);
    }
    if (!isPresent()) StopAllRoutines();

    // Asked afresh, since `OnCreate` may have changed either.
    const bool shouldRun = isPresent() && enabled_;
    // A component that disables itself in `OnCreate` ends here, with neither `OnEnable` nor
    // `OnDisable` called.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        // Enlisting comes before the hook. If `OnEnable` disables the component, the nested call
        // delists it, and enlisting afterwards would put it back while it is not running.
        TickScheduler::Get().Enlist(*this);
        CallHook(&Component::OnEnable);
    } else {
        TickScheduler::Get().Delist(*this);
        CallHook(&Component::OnDisable);
    }
}

void Component::OnPhysicsStep() { TickScheduler::Get().DelistForGood(*this, Tick::PhysicsStep); }
void Component::OnFrame() { TickScheduler::Get().DelistForGood(*this, Tick::Frame); }
void Component::OnLateFrame() { TickScheduler::Get().DelistForGood(*this, Tick::LateFrame); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired_) return nullptr;
    if (!owner_->ActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while its object is inactive", ToString());
        return nullptr;
    }
    RoutineHandle handle = RoutineScheduler::Get().Start(Id(), std::move(routine));
    // `StopAllRoutines` could not have reached it, since the handle is not in `routines_` yet.
    if (!owner_->ActiveInHierarchy()) StopRoutine(handle);  // It deactivated its own object before its first wait.
    // Sweeps out empty handles at each start, so that they do not pile up.
    std::erase(routines_, RoutineHandle());
    if (handle) routines_.push_back(handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle& routine) {
    // The caller's handle is cleared before the routine stops, so a repeated call finds it empty
    // and does nothing.
    if (const RoutineHandle stopped = std::exchange(routine, nullptr)) stopped->Stop();
}

void Component::StopAllRoutines() {
    // The list is taken away first, so the loop does not walk `routines_` while something else
    // changes it.
    for (RoutineHandle& routine : std::exchange(routines_, {})) StopRoutine(routine);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    RoutineScheduler::Get().CallAfter(Id(), seconds, std::move(call));
}

void Component::CallAfter(float seconds, std::string method) {
    // The method is called by name only when the time is up. Capturing `this` relies on the call
    // being dropped when the component is destroyed.
    CallAfter(seconds, [this, method = std::move(method)] { Value::ViewObject(this).Call(method); });
}

void Component::CancelCalls() { RoutineScheduler::Get().CancelCalls(Id()); }

std::string Component::ToString() const { return fmt::format("{} ({})", owner_->Name(), Type().name); }

void Component::WatchPlacement() {
    watchesPlacement_ = owner_->hasPlacementWatcher_ = true;
    owner_->NoteWatcherInTree();
}

void Component::NotifyTrigger(SceneObject& object, ContactPhase phase, Ref<Collider> other) {
    // Indexed by `ContactPhase`, so the order must match: Exit is 2 and picks the third hook. The
    // array for collisions follows the same rule.
    constexpr std::array kHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    TellComponents(object, [&](Component& component) { (component.*kHooks[static_cast<size_t>(phase)])(other); });
}

void Component::NotifyCollision(SceneObject& object, ContactPhase phase, const Collision& collision) {
    constexpr std::array kHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    TellComponents(object, [&](Component& component) { (component.*kHooks[static_cast<size_t>(phase)])(collision); });
}
