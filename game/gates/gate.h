#pragma once

#include "engine/core/event.h"
#include "foundation/detection_area.h"
#include "foundation/player_collider.h"

/// Open or closed, and says so at each change. Every gate starts closed.
class Gate final : public Component {
public:
    Event<> onOpen;
    Event<> onClose;

    bool IsOpened() const { return isOpened_; }
    void Open() {
        if (!std::exchange(isOpened_, true)) onOpen.Raise();
    }
    void Close() {
        if (std::exchange(isOpened_, false)) onClose.Raise();
    }

    static void Describe(TypeBuilder<Gate>& type) { type.Property("IsOpened", &Gate::IsOpened); }

private:
    bool isOpened_ = false;
};

/// Opens for the player and closes behind the last of the player's colliders.
class GateArea final : public DetectionArea<PlayerCollider> {
public:
    Ref<Gate> gate;

    static void Describe(TypeBuilder<GateArea>& type) { type.Base<DetectionArea>().Field("gate", &GateArea::gate); }

private:
    void OnDetectionEnter(Ref<PlayerCollider>) override { gate->Open(); }
    void OnDetectionExit(Ref<PlayerCollider>) override {
        if (!HasDetection()) gate->Close();
    }
};
