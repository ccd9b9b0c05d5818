#pragma once

#include "engine/core/math.h"

// A component on a widget implements these to hear of the mouse and of each finger. An event goes to the widget that
// was hit or, failing that, to the nearest object above it with an enabled handler of that kind.

/// Positions are pixels from the bottom left of the window.
struct UiPointerEvent {
    /// The same from a press to its release, and different for pointers that are down together.
    int pointerId = 0;
    Vec2 position;
    /// Since this pointer's last drag event, or since its press.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches, positive away from the user.
    float scroll = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent& event) = 0;
};

/// Every press ends here, wherever the pointer is by then: also when the widget is hidden, when the window loses focus
/// and when an object above it takes the pointer for a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const UiPointerEvent& event) = 0;
};

/// Pressed and released on the same widget.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const UiPointerEvent& event) = 0;
};

/// The mouse has moved onto the widget, or has left it.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerHover(bool hovering) = 0;
};

/// A drag that has begun always ends, as a press does.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const UiPointerEvent& /*event*/) {}
    virtual void OnDrag(const UiPointerEvent& event) = 0;
    virtual void OnEndDrag(const UiPointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const UiPointerEvent& event) = 0;
};
