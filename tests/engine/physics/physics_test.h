/*
 * Supplies the physics tests with scene builders and a recorder of touch hooks. The builders
 * create an object, place it, add its components and return the collider or body, from which
 * Owner() leads back to the object; Crate builds on Box, and Box on AddBox. In the other direction
 * the engine calls the recorder's hooks while steps run, and a test reads the names afterwards in
 * the order they came.
 */
#pragma once

#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

/// Writes down the trigger and collision hooks that its object receives.
class TouchRecorder final : public Component {
public:
    std::vector<std::string> changes;  ///< Such as "enter Crate" or "hit Wall".
    int stays = 0;
    std::function<void(Ref<Collider>)> onEnter;
    std::function<void(const Collision&)> onHit;

    // Leaves the list empty, so the next call returns just what was heard since this one. The
    // count of stays is kept.
    std::vector<std::string> Take() { return std::exchange(changes, {}); }

private:
    void OnTriggerEnter(Ref<Collider> other) override {
        // The name is noted before the callback runs, because the callback may deactivate or
        // destroy the objects involved.
        changes.push_back("enter " + other->Owner().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { changes.push_back("exit " + other->Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        changes.push_back("hit " + collision.collider->Owner().Name());
        if (onHit) onHit(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        changes.push_back("leave " + collision.collider->Owner().Name());
    }
};

class PhysicsTest : public EngineTest {
protected:
    /// Frames of exactly one physics step.
    void Step(int count = 1) { RunFrames(count, Time::FixedDelta()); }

    static BoxCollider& AddBox(SceneObject& object, Vec3 size) {
        BoxCollider& box = object.Add<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3(1), Quat rotation = {}) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetWorldPose({position, rotation});
        return AddBox(object, size);
    }

    /// Its top is at y = 0.
    static BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {8000, 1, 8000}); }

    static Rigidbody& Crate(Vec3 position, float mass = 10, Vec3 size = Vec3(1)) {
        Rigidbody& body = Box("Crate", position, size).Owner().Add<Rigidbody>();
        body.SetMass(mass);
        return body;
    }

    /// Scenery made of one quadrilateral.
    static MeshCollider& Quad(std::string name, std::vector<Vec3> corners) {
        MeshCollider& collider = SceneObject::Create(std::move(name)).Add<MeshCollider>();
        // The two triangles share the diagonal from corner 0 to corner 2, so the corners must be
        // given in order around the edge.
        collider.SetSharedMesh(std::make_shared<CollisionMesh>(CollisionMesh{std::move(corners), {0, 1, 2, 0, 2, 3}}));
        return collider;
    }
};
