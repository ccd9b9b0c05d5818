#pragma once

/// A graphics context without a window or a display, on which the renderer runs for as long as this object lasts.
/// It serves `Renderer::Capture` and render textures. Throws if the driver offers none.
class HeadlessContext {
public:
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* display_;
    void* context_ = nullptr;
};
