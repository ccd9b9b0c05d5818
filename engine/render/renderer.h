#pragma once

#include "engine/core/event.h"
#include "engine/render/frame_statistics.h"
#include "engine/render/image.h"

class Camera;
class DrawList;
class Texture;

/// Draws the scene. Without a graphics context everything else in this folder still works, and nothing is drawn.
/// The renderer never draws by itself: a host that shows frames calls `DrawFrame` in `FramePhase::Draw` and swaps, and
/// one that only takes screenshots calls `Capture` when it wants one.
namespace Renderer {

/// Call with an OpenGL ES 3.0 context current, which must stay so until `Stop`. A window needs a 24-bit depth buffer
/// and no multisampling. The renderer is not tied to a run: it may be started before one and serve several.
void Start();
void Stop();
bool IsStarted();
/// Whether the driver draws on the processor. False until started.
bool IsSoftware();

/// Draws into the context's window at `Screen::Size`: the cameras with target textures, the main camera, the overlay.
void DrawFrame();
/// Draws the same into memory. It needs no window, and no frame need have been drawn before.
Image Capture();

FrameStatistics LastFrame();

/// The size in pixels of the window surface that the current context draws into, as the driver has it, or (0, 0)
/// without one. It is the truth where the windowing system's word is not: a switch to full screen that no window
/// manager carried out is reported as done, while the window keeps its size.
glm::ivec2 SurfaceSize();

/// Raised for each frame that is drawn, to collect what lies on top of the screen.
Event<DrawList&>& OnDrawOverlay();
/// Raised for each camera that is drawn, to collect what stands in the world. Listeners apply the camera's culling mask
/// and add their shapes far to near.
Event<DrawList&, const Camera&>& OnDrawWorld();

}  // namespace Renderer
