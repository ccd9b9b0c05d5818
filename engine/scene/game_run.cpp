/*
 * Sets the order in which a run starts, advances and ends. `Frame` alternates phase events, to
 * which systems subscribe, with component ticks from `TickScheduler` and resumptions from
 * `RoutineScheduler`. Doomed objects and pending scene loads are handled after drawing, just
 * before `Commit`. State such as the phase events and the registry belongs to the run, and is
 * reset at both of its ends.
 */
#include "engine/scene/game_run.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/frame_phase.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tick_scheduler.h"
#include "engine/scene/world.h"

namespace {

// Indexed by the enum's value. `Commit` has to stay the last enumerator, because the size is taken
// from it.
PerRun<std::array<Event<>, static_cast<size_t>(FramePhase::Commit) + 1>> phases;

void Enter(FramePhase phase) { OnFramePhase(phase).Raise(); }

void RunStartupHooks(StartupPhase phase) {
    for (const auto& [hookPhase, hook] : Registry::Current().startupHooks) {
        if (hookPhase == phase) hook();
    }
}

}  // namespace

Event<>& OnFramePhase(FramePhase phase) { return (*phases)[static_cast<size_t>(phase)]; }

GameRun::GameRun(Registry registry) {
    // The registry is itself part of the run's state, so the reset has to come before it is
    // installed.
    ResetRunState();
    Registry::Current() = std::move(registry);
    Registry::Current().AddTypes<SceneObject>();
}

GameRun::~GameRun() {
    try {
        World::Get().DestroyEverything();
        Enter(FramePhase::Commit);
    } catch (const FatalError& error) {
        // An exception that left the destructor would end the process, so a fatal error is logged
        // and the reset below still runs.
        Log::Error("{}", error.what());
    }
    ResetRunState();
}

void GameRun::Start() {
    RunStartupHooks(StartupPhase::EngineLoad);
    RunStartupHooks(StartupPhase::BeforeFirstScene);
    if (!Registry::Current().scenes.empty()) Scenes::Load(0);
    Scenes::detail::LoadPending();
    RunStartupHooks(StartupPhase::AfterFirstScene);
}

void GameRun::Frame(double realSeconds) {
    TickScheduler& components = TickScheduler::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    Time::detail::BeginFrame(realSeconds);
    Enter(FramePhase::Input);
    Enter(FramePhase::UiEvents);
    Enter(FramePhase::Tasks);
    components.StartPending();

    Enter(FramePhase::BeforeSteps);
    while (Time::detail::NextStep()) {
        components.Run(Tick::PhysicsStep);
        Enter(FramePhase::Simulate);
        // After `Simulate`, so a routine that waited for the step sees its result.
        routines.ResumeAfterStep();
    }
    Enter(FramePhase::AfterSteps);

    components.Run(Tick::Frame);
    routines.ResumeForFrame();
    routines.MakeDueCalls();
    Enter(FramePhase::Tweens);
    Enter(FramePhase::Animate);
    components.Run(Tick::LateFrame);

    Enter(FramePhase::Layout);
    Enter(FramePhase::Audio);
    Enter(FramePhase::Draw);
    routines.ResumeWaitingFor(Wait::Kind::EndOfFrame);

    World::Get().DestroyDoomed();
    Scenes::detail::LoadPending();
    Enter(FramePhase::Commit);
}
