/*
 * Turns the frame's pointer events into calls on widget components. A press stores a grip that
 * remembers which objects listen for the press and for a drag; later moves go by that grip rather
 * than by what is under the pointer, and the release tests for a hit again just to tell a click.
 * Ending a press or a drag clears its object before the handlers run, so the end is not told
 * twice. Hovering and scrolling follow the mouse afterwards and need no grip.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/guard.h"
#include "engine/ui/canvas_system.h"

namespace {

/// How far, in canvas units, a press on a button may wander before a scroll view around it takes it over.
constexpr float kDragSlop = 10;

/// The object itself, or the nearest one above it, with an enabled handler of one of these kinds.
template <class... Handlers>
Ref<SceneObject> Listener(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->Enabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
        }
    }
    return nullptr;
}

Ref<SceneObject> PressListener(Ref<SceneObject> hit) {
    return Listener<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

/// The end of something must arrive even if the handler has been disabled since its start.
enum class Audience { Enabled, All };

template <class Handler, class Parameter, class Argument>
void Tell(Ref<SceneObject> object, void (Handler::*method)(Parameter), const Argument& argument,
          Audience audience = Audience::Enabled) {
    // The object and its component count are checked again at each step, as a handler may change
    // either.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || (audience == Audience::Enabled && !component.IsActiveAndEnabled())) continue;
        Guarded(component.Id(), [&] { (handler->*method)(argument); });
    }
}

bool IsShown(const SceneObject& widget) {
    const Ref<Canvas> canvas = widget.GetInParent<Canvas>();
    return widget.ActiveInHierarchy() && canvas && canvas->Enabled();
}

}  // namespace

void PointerRouter::RouteFrame() {
    // Comes first, so that a press on a widget that has since been hidden ends without becoming a
    // click.
    ReleaseHiddenWidgets();
    for (const PointerEvent& event : Pointers::Events()) {
        if (event.phase == PointerPhase::Down) {
            Press(event);
        } else if (event.phase != PointerPhase::Move) {
            Lift(event);
        } else if (const auto grip = grips_.find(event.id); grip != grips_.end()) {
            Move(grip->second, event.position);
        }
    }
    const Pointer& mouse = Pointers::Mouse();
    // While an unclaimed mouse press is held, nothing is hovered or scrolled.
    const bool turningCamera = mouse.isDown && !mouse.isClaimed;
    const Ref<SceneObject> underMouse = turningCamera ? nullptr : CanvasSystem::Get().HitTest(mouse.position);
    Hover(underMouse);
    Scroll(underMouse);
}

void PointerRouter::Press(const PointerEvent& event) {
    CanvasSystem::Get().LayOutScreen();
    const Ref<SceneObject> hit = CanvasSystem::Get().HitTest(event.position);
    // A press that hits nothing stays unclaimed and gets no grip, so its moves and release are
    // ignored here.
    if (!hit) return;
    Pointers::Claim(event.id);
    const Grip& grip = grips_[event.id] = {
        .event = {.pointerId = event.id, .position = event.position, .pressPosition = event.position},
        .pressed = PressListener(hit),
        .dragged = Listener<IDragHandler>(hit)};
    Tell(grip.pressed, &IPointerDownHandler::OnPointerDown, grip.event);
}

void PointerRouter::Move(Grip& grip, Vec2 position) {
    if (!grip.dragged || position == grip.event.position) return;
    // A press on something inside the draggable object has to travel first; if both are the same
    // object, the drag starts at once.
    const bool takesOver = grip.pressed && grip.pressed != grip.dragged && grip.pressed->IsWithin(*grip.dragged);
    if (takesOver && glm::distance(position, grip.event.pressPosition) < kDragSlop * Canvas::ScreenScale()) return;

    // The position is not stored while the slop holds, so the first delta covers the whole way
    // from the press. At a screen scale of 1.5 the slop is 15 pixels, and a move of 16 gives a
    // delta of 16.
    grip.event.delta = position - std::exchange(grip.event.position, position);
    // Clears the pressed object, so the release brings no click and the slop no longer applies.
    if (takesOver) EndPress(grip);
    if (!std::exchange(grip.dragging, true)) Tell(grip.dragged, &IDragHandler::OnBeginDrag, grip.event);
    Tell(grip.dragged, &IDragHandler::OnDrag, grip.event);
}

void PointerRouter::Lift(const PointerEvent& event) {
    // Leaves the map before any handler runs; the extracted node keeps the grip alive until the
    // end.
    auto entry = grips_.extract(event.id);
    if (!entry) return;
    Grip& grip = entry.mapped();
    grip.event.position = event.position;
    grip.event.delta = {};

    const Ref<SceneObject> pressed = grip.pressed;
    // Decided before the release is told, as that handler may hide or move the widget. A phase
    // other than Up gives no click.
    const bool isClick =
        event.phase == PointerPhase::Up && PressListener(CanvasSystem::Get().HitTest(event.position)) == pressed;
    EndPress(grip);
    if (isClick) Tell(pressed, &IPointerClickHandler::OnPointerClick, grip.event);
    EndDrag(grip);
}

void PointerRouter::ReleaseHiddenWidgets() {
    for (auto& [id, grip] : grips_) {
        if (grip.pressed && !IsShown(*grip.pressed)) EndPress(grip);
        if (grip.dragged && !IsShown(*grip.dragged)) EndDrag(grip);
    }
}

void PointerRouter::EndPress(Grip& grip) {
    Tell(std::exchange(grip.pressed, nullptr), &IPointerUpHandler::OnPointerUp, grip.event, Audience::All);
}

void PointerRouter::EndDrag(Grip& grip) {
    const Ref<SceneObject> dragged = std::exchange(grip.dragged, nullptr);
    if (grip.dragging) Tell(dragged, &IDragHandler::OnEndDrag, grip.event, Audience::All);
}

void PointerRouter::Hover(Ref<SceneObject> hit) {
    const Ref<SceneObject> hovered = Listener<IPointerHoverHandler>(hit);
    if (hovered == hovered_) return;
    // The stored object is replaced before either call. The old one hears first, even if its
    // handler has been disabled.
    Tell(std::exchange(hovered_, hovered), &IPointerHoverHandler::OnPointerHover, false, Audience::All);
    Tell(hovered, &IPointerHoverHandler::OnPointerHover, true);
}

void PointerRouter::Scroll(Ref<SceneObject> hit) {
    const Ref<SceneObject> scrolled = Pointers::Wheel() == 0 ? nullptr : Listener<IScrollHandler>(hit);
    if (!scrolled) return;
    const UiPointerEvent event{
        .pointerId = kMousePointer, .position = Pointers::Mouse().position, .scroll = Pointers::Wheel()};
    // The wheel is claimed once a listener is found, so otherwise it stays free for other uses.
    Pointers::ClaimWheel();
    Tell(scrolled, &IScrollHandler::OnScroll, event);
}
