#pragma once

#include "engine/ui/rect_transform.h"

enum class CanvasSpace { Screen, World };

/// The root of a tree of widgets.
///
/// On the screen it covers the window, and is scaled so that it always measures at least `kReferenceSize` units.
/// In the world it is as large as its rectangle, the object's scale gives the metres to a unit, it is read looking
/// along the object's +z, cameras see it by its object's layer, and it takes no pointers.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    CanvasSpace space = CanvasSpace::Screen;
    /// Among screen canvases, a higher one covers a lower one.
    int sortOrder = 0;

    // In the world.
    bool faceCamera = false;
    /// Shows through whatever stands in front of it.
    bool alwaysOnTop = false;
    /// Metres from the camera by which it has faded out.
    float maxDistance = 120;
    /// Within this it has faded out too, before it can fill the screen.
    float minDistance = 0;
    /// Where it would look smaller, it grows with the distance so that a unit covers at least this many of a screen
    /// canvas's: its text stays legible from afar. 0 leaves it its size in metres.
    float minScreenScale = 0;
    /// Where it would look larger, it shrinks with the distance so that a unit covers at most this many of a screen
    /// canvas's: up close it never fills the view. 0 leaves it its size in metres.
    float maxScreenScale = 0;

    /// Whether the last picture left it out, because it faces the camera and lay under a dialog, a control or a panel
    /// on the screen, or under a nearer label.
    bool Covered() const { return covered_; }

    /// Happens by itself before drawing and hit testing; call it to read sizes straight after a change.
    void UpdateLayout();
    RectTransform& Rectangle() const { return RectTransform::Of(Owner()); }

    /// Pixels to a unit, on every screen canvas.
    static float ScreenScale();

    static void Describe(TypeBuilder<Canvas>& type);

private:
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen();

    bool covered_ = false;
};
