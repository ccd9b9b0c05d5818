#pragma once

#include <memory>
#include <string>

class GameRun;
struct SDL_Window;

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// The game's window, with the renderer started on it and the input devices listened to. It must outlive the run.
class Window {
public:
    /// A `FatalError` if there is no display, or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Tells the current run the size of the screen.
    void PublishSize() const;
    /// Runs and shows frames in real time until the game quits. F11 switches to full screen and back.
    void Play(GameRun& run);

private:
    /// Each stops what it stands for when it is released.
    using Guard = std::shared_ptr<void>;

    void ToggleFullscreen();
    int FrameRate() const;

    Guard video_;
    Guard controllers_;
    Guard sensors_;
    Guard accelerometer_;
    std::shared_ptr<SDL_Window> window_;
    Guard context_;
};
