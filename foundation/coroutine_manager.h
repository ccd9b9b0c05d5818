#pragma once

#include "foundation/singletons.h"

/// Hosts routines that must outlive the component that started them, and even its scene.
class CoroutineManager final : public Quillfen::Patterns::PersistentSingletonComponent<CoroutineManager> {
public:
    static RoutineHandle Start(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
    static void Stop(RoutineHandle routine) { StopRoutine(routine); }

    /// The start-up hook that creates the runner.
    static void Init() { SceneObject::Create("CoroutineInvoker").Add<CoroutineManager>(); }
};
