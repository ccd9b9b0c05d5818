/*
 * Keeps one sorted list of components for each repeating hook, and a queue of those still to be
 * started. Enlist sends an unstarted component to the queue; StartPending marks it started and
 * enlists it again, this time into the lists. Each component remembers its slot in each list, so
 * leaving is a matter of nulling that slot. Run starts what is pending, tidies its list and then
 * calls the hook.
 */
#include "engine/scene/tick_scheduler.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace {
PerRun<TickScheduler> scheduler;
}

TickScheduler& TickScheduler::Get() { return *scheduler; }

bool TickScheduler::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->executionOrder_, a->creationSerial_) < std::pair(b->executionOrder_, b->creationSerial_);
}

void TickScheduler::Enlist(Component& component) {
    if (!component.started_) return pendingStart_.push_back(component);
    for (size_t list = 0; list < lists_.size(); ++list) {
        // Bit `list` of `unusedTicks_` rules a list out: for list 2 the mask is 1 << 2 = 4. The
        // slot check makes a second Enlist harmless.
        if (component.unusedTicks_ & 1 << list || component.tickSlots_[list] != Component::kUnlisted) continue;
        component.tickSlots_[list] = static_cast<int>(lists_[list].components.size());
        lists_[list].components.push_back(&component);
        lists_[list].untidy = true;
    }
}

void TickScheduler::Delist(Component& component) {
    for (size_t list = 0; list < lists_.size(); ++list) Delist(component, list);
}

void TickScheduler::DelistForGood(Component& component, Tick tick) {
    component.unusedTicks_ |= 1 << static_cast<int>(tick);
    Delist(component, static_cast<size_t>(tick));
}

void TickScheduler::Delist(Component& component, size_t list) {
    const int slot = std::exchange(component.tickSlots_[list], Component::kUnlisted);
    if (slot == Component::kUnlisted) return;
    // Nulled rather than erased, so the other slots stay right and a Run in progress keeps its
    // place.
    lists_[list].components[slot] = nullptr;
    lists_[list].untidy = true;
}

void TickScheduler::Tidy(size_t list) {
    if (!std::exchange(lists_[list].untidy, false)) return;
    std::vector<Component*>& components = lists_[list].components;
    std::erase(components, nullptr);
    // Newcomers are appended, so the front is still in order and just the tail needs sorting. With
    // execution orders 0, 5, 9, 7, 3 the tail starts at 7, is sorted to 3, 7 and merges to 0, 3,
    // 5, 7, 9.
    const auto newcomers = std::ranges::is_sorted_until(components, RunsBefore);
    std::sort(newcomers, components.end(), RunsBefore);
    std::inplace_merge(components.begin(), newcomers, components.end(), RunsBefore);
    for (int slot = 0; Component * component : components) component->tickSlots_[list] = slot++;
}

void TickScheduler::StartPending() {
    // An OnStart may enable further components, which land in the fresh queue and are started in
    // another round.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component> component : std::exchange(pendingStart_, {})) {
            if (component) batch.push_back(component.Get());
        }
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // `running_` is tested first, so a component that has been switched off keeps
            // `started_` false and can queue again. One queued twice is started once.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            Enlist(*component);
            component->CallHook(&Component::OnStart);
        }
    }
}

void TickScheduler::Run(Tick tick) {
    // Indexed by the value of Tick, as `lists_` is, so the order here must match that enum.
    constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto list = static_cast<size_t>(tick);
    StartPending();
    Tidy(list);
    const std::vector<Component*>& components = lists_[list].components;
    // The count is fixed beforehand: components that a hook enlists are appended beyond it and
    // wait for the next run. Access by index survives the vector growing.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Guarded(component->Id(), [&] { (component->*kHooks[list])(); });
    }
}
