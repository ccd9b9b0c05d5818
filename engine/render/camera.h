#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// Looks along its object's +z. Of the enabled cameras without a target texture, one draws the screen: the one with the
/// highest priority, and among equals the one enabled last. An enabled camera with a target draws into it every frame.
///
/// Screen points are pixels from the bottom left, with z the depth in metres in front of the camera. Viewport points
/// are the same with x and y in [0, 1].
class Camera final : public Component {
public:
    /// The vertical opening angle.
    float fieldOfView = 60;
    /// An orthographic camera draws a plan: in even light at any hour, without sky, haze, shadows, lights or particles.
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float nearClip = 0.15f;
    float farClip = 4000;
    LayerMask cullingMask = LayerMask::All();
    /// Behind everything, unless the sky is.
    Color backgroundColor = kBlack;
    bool drawSky = true;
    int priority = 0;
    std::shared_ptr<Texture> targetTexture;
    /// What the camera follows, which nothing opaque close in front of the camera may hide: in the cone from the camera
    /// to a ball of `subjectRadius` around this point, what lies within `seeThroughReach` metres of the camera is drawn
    /// stippled. 0 draws all whole.
    Vec3 subject;
    float subjectRadius = 0.5f;
    float seeThroughReach = 0;

    /// The camera that draws the screen, if any.
    static Ref<Camera> Main();

    /// Draws into the target texture once, with this frame or else before anything reads it. The camera may be
    /// disabled.
    void Render();

    /// For the renderer: the cameras that are due to draw into `texture`, or into any texture if it is null. Their
    /// requests then count as served.
    static std::vector<Ref<Camera>> TakeDue(const Texture* texture);

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ProjectionMatrix() const;

    static void Describe(TypeBuilder<Camera>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen at that depth.
    Vec2 HalfExtentAt(float depth) const;
};
