#pragma once

#include "engine/core/per_run.h"
#include "vehicle/core/singleton.h"

struct Kel_Inputs {
    float horizonalInput = 0;
    float verticalInput = 0;
    Vec2 aim;

    static void Describe(TypeBuilder<Kel_Inputs>& type);
};

/// Reads the character's actions once a frame.
class Kel_InputManager final : public Zolt_Singleton<Kel_InputManager> {
public:
    /// The player asks to get into a car, or out of one.
    static inline PerRun<Event<>> OnInteract;

    Kel_Inputs inputs;

    const Kel_Inputs& GetInputs() const { return inputs; }
    /// For on-screen buttons.
    static void Interact() { OnInteract->Raise(); }

    static void Describe(TypeBuilder<Kel_InputManager>& type);

private:
    void OnCreate() override { Owner().SetHiddenInHierarchy(true); }
    void OnFrame() override;
};
