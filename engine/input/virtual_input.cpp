/*
 * Keeps a value and the frame of the last press under each name, adding an entry at rest when a
 * name is first read or written. Buttons and axes share one map, so the same name means the same
 * control.
 */
#include <map>
#include <string>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

struct VirtualControl {
    float value = 0;
    int64_t pressedFrame = -1;
};

PerRun<std::map<std::string, VirtualControl, std::less<>>> controls;

VirtualControl& Control(std::string_view name) {
    const auto found = controls->find(name);
    return found != controls->end() ? found->second : (*controls)[std::string(name)];
}

}  // namespace

void VirtualInput::SetButton(std::string_view name, bool held) {
    // Must look at the old value before it is overwritten: only the change from up to down is a
    // press.
    if (held && !IsHeld(name)) Control(name).pressedFrame = Time::FrameCount();
    Control(name).value = held;
}

bool VirtualInput::IsHeld(std::string_view name) { return Control(name).value != 0; }
bool VirtualInput::WasPressed(std::string_view name) { return Control(name).pressedFrame == Time::FrameCount(); }
void VirtualInput::SetAxis(std::string_view name, float value) { Control(name).value = value; }
float VirtualInput::Axis(std::string_view name) { return Control(name).value; }
