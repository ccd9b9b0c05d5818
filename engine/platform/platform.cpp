/*
 * Drains SDL's event queue once per call and finds the folder for saved games. Each event first
 * updates the application's focus, pause or quit state where it concerns them, and is then queued
 * for the input as well, whatever its type.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/input/event_queue.h"
#include "engine/scene/application.h"

namespace {

// Focus and pause are separate here: losing focus does not pause, only minimising does.
void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        default: return;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        default: return;
    }
}

}  // namespace

void Platform::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleEvent(event);
        InputEvents::Queue(event);
    }
}

std::filesystem::path Platform::UserDataDirectory(const char* gameName) {
    // SDL allocates the string and leaves freeing it to the caller. The returned path copies the
    // characters before the pointer releases them.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, gameName), SDL_free);
    if (!path) throw FatalError(fmt::format("there is no place for the saved game: {}", SDL_GetError()));
    return path.get();
}
