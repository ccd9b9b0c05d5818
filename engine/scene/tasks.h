#pragma once

#include <functional>
#include <stop_token>

#include "engine/core/object.h"

/// Work on other threads that continues on the main one.
namespace Tasks {

/// `work` runs on a worker thread and must touch only what it owns: no `Ref`, no `PerRun`, no log. `then` runs on the
/// main thread at the start of a later frame; on a simulated clock, always the next one. If the owner dies first, the
/// work is asked to stop and `then` is dropped. An exception from the work is logged, and drops `then` too.
void Run(const Object& owner, std::function<void(std::stop_token)> work, std::function<void()> then);

/// Whether worker threads could be started. Without them `Run` does the work at once, on the calling thread, and
/// `then` follows as usual.
bool HasWorkers();

}  // namespace Tasks
