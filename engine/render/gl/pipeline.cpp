/*
 * Orders the passes of a frame. DrawFrame runs the cameras that are due to draw into textures,
 * then the main camera, then the overlay, and each camera goes through DrawView. One draw list
 * serves the world and the overlay in turn, so it is cleared after each use. Capture draws the
 * same frame off screen and reads it back.
 */
#include "engine/render/gl/pipeline.h"

#include "engine/render/camera.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"

namespace {

const Framebuffer& ScreenSized(std::optional<Framebuffer>& framebuffer, int samples) {
    const glm::ivec2 size(Screen::Size());
    // Rebuilt only when the size or sample count changes, so it normally lasts from frame to
    // frame.
    if (!framebuffer || !framebuffer->Matches(size, samples)) framebuffer.emplace(size, samples);
    return *framebuffer;
}

void Clear(Color color) {
    // glClear obeys the depth mask and the scissor test, so depth writing must be on and the
    // scissor off.
    SetDrawState(DepthUse::Write, false);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TurnUpsideDown(Image& image) {
    const size_t rowBytes = static_cast<size_t>(image.Width()) * image.BytesPerPixel();
    const auto row = [&](int y) { return image.Bytes().subspan(y * rowBytes, rowBytes); };
    // The middle row of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < image.Height() / 2; ++y) std::ranges::swap_ranges(row(y), row(image.Height() - 1 - y));
}

}  // namespace

Pipeline::Pipeline(Listeners listeners) : listeners_(std::move(listeners)), surfaceShader_(kSurfaceShader) {
    glDisable(GL_DITHER);
}

Image Pipeline::Capture() {
    const Framebuffer& target = ScreenSized(offscreen_, 1);
    DrawFrame(target.Name());
    Image image = target.Read();
    TurnUpsideDown(image);
    return image;
}

void Pipeline::DrawTextures(const Texture* texture) {
    for (const Ref<Camera> camera : Camera::TakeDue(texture)) {
        DrawView(*camera, GpuTexture::FramebufferOf(*camera->targetTexture).Name());
    }
}

void Pipeline::DrawFrame(GLuint framebuffer) {
    // Reset here rather than in DrawView, so that the counts add up over the frame's cameras.
    statistics_ = {};
    DrawTextures(nullptr);
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawMainCamera(*camera, framebuffer);
    } else {
        DrawInto(framebuffer, Screen::Size());
        Clear(kBlack);
    }

    listeners_.overlay(list_);
    // Bound again because the steps before may have left another target. The overlay comes after
    // the samples are resolved, and so is not multisampled itself.
    DrawInto(framebuffer, Screen::Size());
    drawLists_.DrawOnScreen(list_, Screen::Size());
    list_.Clear();
}

void Pipeline::DrawMainCamera(const Camera& camera, GLuint framebuffer) {
    const int samples = Quality::Current().samples;
    if (samples == 1) {
        multisampled_.reset();
        DrawView(camera, framebuffer);
        return;
    }
    // Samples can be resolved only into the same pixel format, and the window's is the driver's choice.
    const Framebuffer& resolved = ScreenSized(offscreen_, 1);
    const Framebuffer& multisampled = ScreenSized(multisampled_, samples);
    DrawView(camera, multisampled.Name());
    multisampled.CopyTo(resolved.Name());
    // Capture passes in the offscreen framebuffer itself, which already holds the result and
    // cannot be blitted onto itself.
    if (framebuffer != resolved.Name()) resolved.CopyTo(framebuffer);
}

void Pipeline::DrawView(const Camera& camera, GLuint framebuffer) {
    listeners_.world(list_, camera);

    const View view(camera);
    const bool isPlan = camera.orthographic;
    // Aimed first, since collecting what is visible needs the shadow volume, and the view block is
    // filled from the shadows and pools.
    shadows_.Aim(view);
    visible_.Collect(view, shadows_.Volume());
    lights_.Collect(view);
    if (!isPlan) pools_.Update(view);
    if (!isPlan) billboards_.AddAll(view, list_);

    viewBlock_.Upload(view, shadows_, pools_);
    shadows_.Draw(visible_.casters, statistics_);
    GpuTexture::Bind(TextureUnit::Noise, sky_.Noise());
    if (pools_.IsLit()) GpuTexture::Bind(TextureUnit::Pools, pools_.Picture());

    DrawInto(framebuffer, view.pixelSize);
    Clear(camera.backgroundColor);
    const SurfacePass surfaces{surfaceShader_, view, shadows_.Volume(), lights_, pools_, statistics_};
    surfaces.DrawOpaque(visible_.opaque);
    // After the opaque surfaces but before the blended ones, which mix with whatever has been
    // drawn behind them.
    if (camera.drawSky && !isPlan) sky_.Draw(view);
    surfaces.DrawDecals(visible_.opaque);
    surfaces.DrawBlended(visible_.blended);
    drawLists_.DrawInWorld(list_, view);
    list_.Clear();
}
