#pragma once

#include "engine/physics/detail/body.h"
#include "engine/physics/joint.h"

namespace Physics::detail {

/// How a joint may turn, about the axes of its frame. Angles are radians.
struct LinkFreedom {
    Quat frame;  ///< In the object's space.
    Vec3 lower;  ///< Above `upper` for a free axis.
    Vec3 upper;

    // About x only.
    std::optional<float> motorSpeed;
    float motorTorque = 0;
    float bounciness = 0;
    float bounceMinSpeed = 0;

    bool TurnsOnlyAboutX() const { return lower.y == 0 && upper.y == 0 && lower.z == 0 && upper.z == 0; }
};

/// An enabled `Joint`. It holds a Bullet constraint for as long as its bodies are there.
class Link {
public:
    explicit Link(Joint& source);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// The joint's own body if `leader` is the connected one and can take it along.
    Body* FollowerOf(const Body& leader) const { return connected_ == &leader && body_->IsDynamic() ? body_ : nullptr; }
    /// In metres along the connected object's axes.
    Vec3 ConnectedAnchor() const { return connectedFrame_.position; }
    int Depth() const { return body_ ? body_->Depth() : 0; }
    Joint& Source() const { return source_; }
    /// The rotation of the joint's own body in the connected body's space, if they are joined.
    std::optional<Quat> RelativeRotation() const;

    void NoteRetuned();
    void Release();
    void Refresh();

    void BeginStep(float seconds);
    bool IsBroken() const;
    /// Removes the error that the solver has left, so that a door never gapes or sags.
    void Project();

private:
    class Constraint;

    void Connect();
    void Tune();
    Quat AllowedTurn(Quat turn) const;

    Joint& source_;
    Simulation& simulation_;
    Body* body_ = nullptr;
    Body* connected_ = nullptr;
    btRigidBody anchorOfTheWorld_{0, nullptr, nullptr};
    std::unique_ptr<Constraint> constraint_;
    LinkFreedom freedom_;
    Pose frame_;
    Pose connectedFrame_;
    bool needsTuning_ = true;
};

}  // namespace Physics::detail
