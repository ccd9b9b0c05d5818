#pragma once

#include "engine/scene/component.h"

/// Calls `OnStart` and the repeating hooks, by execution order and then in the order components were created.
class TickScheduler {
public:
    static TickScheduler& Get();

    uint32_t NextCreationSerial() { return ++lastSerial_; }

    void Enlist(Component& component);
    void Delist(Component& component);
    void DelistForGood(Component& component, Tick tick);

    /// Starts the components that have been enabled for the first time, then runs the hook on all.
    void Run(Tick tick);
    void StartPending();

private:
    struct List {
        std::vector<Component*> components;  // A component that leaves only nulls its slot.
        bool untidy = false;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    void Delist(Component& component, size_t list);
    void Tidy(size_t list);

    std::array<List, 3> lists_;
    std::vector<Ref<Component>> pendingStart_;
    uint32_t lastSerial_ = 0;
};
