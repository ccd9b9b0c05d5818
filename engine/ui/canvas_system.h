#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

class Camera;
class DrawList;

/// Knows the enabled canvases, and gives them their turns in the frame.
class CanvasSystem {
public:
    CanvasSystem();
    static CanvasSystem& Get();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    void LayOutScreen();
    /// By the last layout.
    Ref<SceneObject> HitTest(Vec2 pixel) const;

private:
    void DrawScreen(DrawList& list);
    void DrawWorld(DrawList& list, const Camera& camera) const;
    std::vector<Rect> ScreenCovers() const;

    std::vector<Canvas*> canvases_;  // Back to front, as of the last layout.
    PointerRouter pointers_;
};
