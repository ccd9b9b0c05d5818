/*
 * Opens an SDL window with an OpenGL ES 3 context and drives a game run on it in real time. The
 * constructor brings up video, window and context in that order and throws if one of them fails,
 * while controllers and the accelerometer may be missing. Each SDL resource sits in a shared
 * pointer that gives it back on release. `Play` then loops over events, window size, one frame of
 * the run and a wait for the next start, and leaves that rhythm while the application is paused.
 */
#include "engine/platform/window.h"

#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/scope_exit.h"
#include "engine/input/event_queue.h"
#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_phase.h"
#include "engine/scene/game_run.h"

namespace {

using Clock = FramePacer::Clock;

constexpr int kUsualRefreshRate = 60;
constexpr auto kPausedPollInterval = std::chrono::milliseconds(50);

/// Null if it cannot be started.
std::shared_ptr<void> StartSubsystem(Uint32 subsystem) {
    if (SDL_InitSubSystem(subsystem) != 0) return nullptr;
    const auto stop = [subsystem] { SDL_QuitSubSystem(subsystem); };
    // The pointer to void remembers the deleter of the type it was made with, so the guard inside
    // is still destroyed properly.
    return std::make_shared<ScopeExit<decltype(stop)>>(stop);
}

/// Left to itself, SDL tries display servers that are not there, noisily, and then settles for an invisible window.
void ChooseVideoDriver() {
    if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // SDL tries the list in order, so x11 wins where both are present. The hint counts only if
        // it is set before video starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

// The first accelerometer that opens, closed again on release; null if there is none.
std::shared_ptr<void> OpenAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(index)) return {sensor, SDL_SensorClose};
    }
    return nullptr;
}

// The attributes must be set before the window is created, because SDL picks its pixel format from
// them.
SDL_Window* OpenGlWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                            settings.height, flags);
}

// Must follow the failed call directly, since a later SDL call may replace the error text.
[[noreturn]] void Fail(std::string_view problem) { throw FatalError(fmt::format("{} ({})", problem, SDL_GetError())); }

void SitOutPause(GameRun& run) {
    const bool wasSilent = AudioListener::Paused();
    AudioListener::SetPaused(true);
    // One more frame stops the sounds, and commits whatever the game saved on being paused.
    run.Frame(1.0 / kUsualRefreshRate);
    // Events must still be pumped here, or neither the end of the pause nor a request to quit
    // would be noticed.
    while (Application::IsPaused() && !Application::QuitRequested()) {
        std::this_thread::sleep_for(kPausedPollInterval);
        Platform::PumpEvents();
    }
    // Puts back the earlier state, so a game that had paused its sound itself stays silent.
    AudioListener::SetPaused(wasSilent);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    ChooseVideoDriver();
    // With both hints off, a touch does not also arrive as a mouse event, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    video_ = StartSubsystem(SDL_INIT_VIDEO);
    if (!video_) Fail("there is no display to open a window on");
    if (SDL_Window* window = OpenGlWindow(settings)) window_ = {window, SDL_DestroyWindow};
    // Skipped without a window, so the one check below covers both failures.
    if (window_) context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
    if (!context_) Fail("the graphics driver does not offer OpenGL ES 3");

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // An input method would swallow the keys.
    controllers_ = StartSubsystem(SDL_INIT_GAMECONTROLLER);
    sensors_ = StartSubsystem(SDL_INIT_SENSOR);
    if (sensors_) accelerometer_ = OpenAccelerometer();
    Renderer::Start();
}

// The renderer stops while the context still exists. The members go afterwards in reverse order of
// declaration: context and window first, video last.
Window::~Window() { Renderer::Stop(); }

void Window::PublishSize() const {
    glm::ivec2 pixels;
    int units = 0;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    // 2560 pixels across 1280 units give 2. The lower bound of 1 avoids dividing by zero.
    InputEvents::SetPixelsPerUnit(static_cast<float>(pixels.x) / static_cast<float>(std::max(units, 1)));
    // SDL takes a full-screen switch as done at once; without a window manager to carry it out, the window and the
    // pointer's coordinates keep their size, which only the surface tells.
    if (const glm::ivec2 surface = Renderer::SurfaceSize(); surface.x > 0 && surface.y > 0) pixels = surface;
    Screen::SetSize(pixels.x, pixels.y);
}

void Window::Play(GameRun& run) {
    // The handler keeps `this`, so the window must live for as long as the phase can call it.
    OnFramePhase(FramePhase::Draw).Add([this] {
        // Covers the extra frame that `SitOutPause` runs, which is neither drawn nor shown.
        if (Application::IsPaused()) return;
        Renderer::DrawFrame();
        SDL_GL_SwapWindow(window_.get());
    });

    FramePacer pacer;
    Clock::time_point lastStart = Clock::now();
    while (!Application::QuitRequested()) {
        Platform::PumpEvents();
        if (Application::IsPaused()) {
            SitOutPause(run);
            // Otherwise the first frame after the pause would be told that the whole pause had
            // passed.
            lastStart = Clock::now();
            continue;
        }
        PublishSize();
        const Clock::time_point start = Clock::now();
        // Measured from start to start, so that waiting counts too: starts at 2.000 s and 2.016 s
        // give 0.016.
        run.Frame(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count());
        if (Input::WasPressed(Key::F11)) ToggleFullscreen();
        std::this_thread::sleep_until(pacer.NextStart(Clock::now(), FrameRate()));
    }
}

void Window::ToggleFullscreen() {
    // SDL's desktop full-screen flag includes this bit, so the test holds for the mode that is set
    // below.
    const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Window::FrameRate() const {
    if (Application::TargetFrameRate() > 0) return Application::TargetFrameRate();
    // Zeroed first, so a failed query and an unknown rate both end in the usual 60.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}
