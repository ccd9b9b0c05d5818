/*
 * Keeps the current run's frame rate, quit request, focus and pause. Quitting only leaves a note
 * for whoever asks `QuitRequested`, while changes of focus and pause are passed on to the world at
 * once.
 */
#include "engine/scene/application.h"

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace {

struct ApplicationState {
    int targetFrameRate = 0;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
};

PerRun<ApplicationState> state;

}  // namespace

void Application::Quit() { state->quitRequested = true; }
bool Application::QuitRequested() { return state->quitRequested; }
int Application::TargetFrameRate() { return state->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
bool Application::HasFocus() { return state->focused; }
bool Application::IsPaused() { return state->paused; }

void Application::SetFocus(bool focused) {
    // The new value is stored before anyone is told, so a hook that asks `HasFocus` gets it.
    // Setting the same value again tells nobody.
    if (std::exchange(state->focused, focused) != focused) World::Get().NotifyFocus(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) != paused) World::Get().NotifyPause(paused);
}
