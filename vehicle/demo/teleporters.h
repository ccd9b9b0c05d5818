#pragma once

#include "vehicle/core/component.h"

/// A trigger that puts a car down at rest somewhere else.
class Zolt_Teleporter final : public Zolt_GenericComponent {
public:
    Ref<SceneObject> spawnPoint;

    static void Describe(TypeBuilder<Zolt_Teleporter>& type);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// A teleporter that can let the car keep its heading and its speed.
class Zolt_TransportOnTrigger final : public Zolt_GenericComponent {
public:
    Ref<SceneObject> transportToHere;
    bool resetVelocity = true;
    bool resetRotation = true;

    static void Describe(TypeBuilder<Zolt_TransportOnTrigger>& type);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};
