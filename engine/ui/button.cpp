#include "engine/ui/button.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }

namespace {

/// What Escape can close, oldest first.
PerRun<std::vector<EscapeCloses*>> closable;
PerRun<int64_t> lastClosingFrame;

}  // namespace

void EscapeCloses::Describe(TypeBuilder<EscapeCloses>& type) { type.Field("closeButton", &EscapeCloses::closeButton); }

void EscapeCloses::OnEnable() { closable->push_back(this); }

void EscapeCloses::OnDisable() { std::erase(*closable, this); }

void EscapeCloses::OnFrame() {
    // One press closes one thing, though what lies below it sees the same press later in the frame.
    if (!Input::WasPressed(Key::Escape) || closable->back() != this || *lastClosingFrame == Time::FrameCount()) return;
    *lastClosingFrame = Time::FrameCount();
    if (closeButton && closeButton->interactable && closeButton->Owner().ActiveInHierarchy()) {
        closeButton->onClick.Raise();
    } else {
        Owner().SetActive(false);
    }
}
