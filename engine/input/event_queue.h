#pragma once

#include "engine/core/math.h"

union SDL_Event;

/// The one way in for the system's input events.
namespace InputEvents {

/// The event takes effect in the input phase of the next frame. Those that are not input are ignored.
void Queue(const SDL_Event& event);

/// Screen pixels for each unit of the window's coordinates, which is above 1 on some dense displays.
void SetPixelsPerUnit(float scale);

}  // namespace InputEvents
