/*
 * Keeps a stack of the run's values, each with the function that destroys it.
 */
#include "engine/core/per_run.h"

#include <utility>
#include <vector>

namespace {

auto& Slots() {
    static std::vector<std::pair<void*, void (*)(void*)>> slots;
    return slots;
}

}  // namespace

void detail::RegisterRunState(void* slot, void (*reset)(void*)) { Slots().emplace_back(slot, reset); }

void ResetRunState() {
    while (!Slots().empty()) {
        const auto [slot, reset] = Slots().back();
        // Popped before the call, because a reset may register more state, which this loop then
        // destroys too.
        Slots().pop_back();
        reset(slot);
    }
}
