/*
 * Keeps the mouse and the fingers in one list, together with the events of the current frame.
 * `PointerFeed` writes this state and `Pointers` reads it; `Record` updates a pointer and appends
 * its event together, so the two agree. `BeginFrame` has to run before a frame's input is fed, as
 * it clears the events, the wheel and the drags. Claims hide nothing from the lists and only
 * change what the world functions return.
 */
#include "engine/input/pointer.h"

#include <map>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/input/pointer_feed.h"

namespace {

// Stands for "no position": `Record` gives no delta from here, or the mouse's first move would
// count as a leap across the screen.
constexpr Vec2 kOffScreen{-1, -1};

struct PointerState {
    // The mouse is the first entry from the start and is not erased by `BeginFrame`, which
    // `MousePointer` relies on.
    std::vector<Pointer> pointers{{.position = kOffScreen}};
    std::vector<PointerEvent> events;
    std::map<int64_t, PointerId> fingersDown;
    float wheel = 0;
    bool wheelClaimed = false;
};

PerRun<PointerState> state;

Pointer* FindPointer(PointerId id) {
    const auto found = std::ranges::find(state->pointers, id, &Pointer::id);
    return found == state->pointers.end() ? nullptr : &*found;
}

Pointer& MousePointer() { return state->pointers.front(); }

void Record(Pointer& pointer, PointerPhase phase, Vec2 position) {
    const Vec2 delta = pointer.position == kOffScreen ? Vec2() : position - pointer.position;
    // Runs before `isDown` changes, so the stretch that ends in a release counts as drag and the
    // one that ends in a press does not. A mouse pressed 5 pixels from its last position has a
    // delta of 5 and a drag of 0.
    if (pointer.isDown) pointer.drag += delta;
    pointer.position = position;
    if (phase != PointerPhase::Move) pointer.isDown = phase == PointerPhase::Down;
    state->events.push_back({pointer.id, phase, position, delta});
}

// A finger lifted in this frame still holds its number until the next `BeginFrame`. The position
// is set at once, so the press that follows has no delta. Adding to the vector can invalidate
// references to other pointers.
Pointer& NewFinger(Vec2 position) {
    PointerId id = 0;
    while (FindPointer(id)) ++id;
    return state->pointers.emplace_back(Pointer{.id = id, .position = position});
}

/// The first two pointers that are down and unclaimed, as far as there are any.
std::array<const Pointer*, 2> WorldPointers() {
    std::array<const Pointer*, 2> found{};
    for (const Pointer& pointer : state->pointers) {
        // Fills the first place, then the second; further pointers are passed over.
        if (pointer.isDown && !pointer.isClaimed && !found[1]) found[found[0] ? 1 : 0] = &pointer;
    }
    return found;
}

}  // namespace

std::span<const PointerEvent> Pointers::Events() { return state->events; }
std::span<const Pointer> Pointers::All() { return state->pointers; }
const Pointer& Pointers::Mouse() { return MousePointer(); }
float Pointers::Wheel() { return state->wheel; }

void Pointers::Claim(PointerId id) {
    if (Pointer* pointer = FindPointer(id)) pointer->isClaimed = true;
}

void Pointers::ClaimWheel() { state->wheelClaimed = true; }

bool Pointers::IsWorldHeld() { return WorldPointers()[0] != nullptr; }

Vec2 Pointers::WorldDrag() {
    const auto [first, second] = WorldPointers();
    return first && !second ? first->drag : Vec2();
}

float Pointers::WorldPinch() {
    const auto [first, second] = WorldPointers();
    if (!second) return 0;
    // The distance now less the distance before this frame's drags. Fingers at x 100 and 300 that
    // were dragged by -20 and 30 stood at 120 and 270, so the result is 200 - 150 = 50.
    return glm::distance(first->position, second->position) -
           glm::distance(first->position - first->drag, second->position - second->drag);
}

float Pointers::WorldWheel() { return state->wheelClaimed ? 0 : state->wheel; }

void PointerFeed::BeginFrame() {
    state->events.clear();
    state->wheel = 0;
    state->wheelClaimed = false;
    // A lifted finger is dropped only here, so it can still be read throughout the frame of its
    // release.
    std::erase_if(state->pointers, [](const Pointer& entry) { return entry.id != kMousePointer && !entry.isDown; });
    for (Pointer& pointer : state->pointers) {
        pointer.drag = {};
        // A claim outlives the frame only while the pointer is down, so the next press starts
        // unclaimed.
        pointer.isClaimed &= pointer.isDown;
    }
}

void PointerFeed::MoveMouse(Vec2 position) { Record(MousePointer(), PointerPhase::Move, position); }

void PointerFeed::SetMouseButton(bool down, Vec2 position) {
    if (MousePointer().isDown != down) Record(MousePointer(), down ? PointerPhase::Down : PointerPhase::Up, position);
}

void PointerFeed::MouseLeftWindow() {
    // A drag goes on beyond the window's edge.
    if (MousePointer().isDown) return;
    // Set before the move is recorded, so that the event carries no delta.
    MousePointer().position = kOffScreen;
    MoveMouse(kOffScreen);
}

void PointerFeed::TurnWheel(float notches) { state->wheel += notches; }

void PointerFeed::Finger(int64_t touch, PointerPhase phase, Vec2 position) {
    auto& down = state->fingersDown;
    // Passes a press only for a touch that is not down, and other phases only for one that is. The
    // lookup below therefore finds its finger.
    if (down.contains(touch) == (phase == PointerPhase::Down)) return;
    if (phase == PointerPhase::Down) down[touch] = NewFinger(position).id;
    Pointer& finger = *FindPointer(down[touch]);
    Record(finger, phase, position);
    if (!finger.isDown) down.erase(touch);
}

void PointerFeed::CancelAll() {
    // With the touches forgotten, the system's later moves and lifts of these fingers are ignored.
    state->fingersDown.clear();
    for (Pointer& pointer : state->pointers) {
        if (pointer.isDown) Record(pointer, PointerPhase::Cancel, pointer.position);
    }
}

bool PointerFeed::AnyFingerDown() { return !state->fingersDown.empty(); }
