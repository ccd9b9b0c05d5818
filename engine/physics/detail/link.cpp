/*
 * Holds a joint as a Bullet constraint between its own body and a connected one, or the world.
 * Refresh connects the bodies once they can be had, and tunes the constraint after a change.
 * BeginStep prepares breaking and bouncing for the coming step, and Project afterwards moves the
 * joint's own body to where the joint wants it. Release takes the constraint out and lets go of
 * both bodies, after which Refresh may connect anew.
 */
#include "engine/physics/detail/link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

namespace {

// Bullet numbers the three sliding axes 0 to 2 and the three turning axes 3 to 5.
constexpr int kTurnAboutX = 3;

// Bullet puts a body's origin at its centre of mass, so an anchor at that very point ends up at
// zero. The world has no such shift.
btTransform AboutCenterOfMass(const Body* body, const Pose& frame) {
    return ToBullet(body ? Pose{-body->CenterOfMass()} * frame : frame);
}

}  // namespace

/// Body A is the joint's own, which gives Bullet's angles the engine's sign. The middle axis of the rotation order is
/// the one that must stay within a quarter turn.
class Link::Constraint final : public btGeneric6DofSpring2Constraint {
public:
    Constraint(btRigidBody& own, btRigidBody& connected)
        : btGeneric6DofSpring2Constraint(own, connected, btTransform::getIdentity(), btTransform::getIdentity()) {}

    bool oneWay = false;

    void getInfo1(btConstraintInfo1* info) override {
        btGeneric6DofSpring2Constraint::getInfo1(info);
        // The solver asks for the row count first and for the rows later, so the count is kept for
        // the second call.
        rows_ = info->m_numConstraintRows;
    }

    void getInfo2(btConstraintInfo2* info) override {
        btGeneric6DofSpring2Constraint::getInfo2(info);
        if (oneWay) TreatConnectedAsUnstoppable(*info);
    }

private:
    /// Moves the connected body's part of each row to the right-hand side.
    void TreatConnectedAsUnstoppable(btConstraintInfo2& info) const {
        const float seconds = 1 / info.fps;
        // The speed that the connected body reaches once this step's forces have acted, leaving
        // out what constraints do to it.
        const btVector3 linear = m_rbB.getLinearVelocity() + m_rbB.getTotalForce() * (m_rbB.getInvMass() * seconds);
        const btVector3 angular =
            m_rbB.getAngularVelocity() + m_rbB.getInvInertiaTensorWorld() * m_rbB.getTotalTorque() * seconds;
        for (int row = 0; row < rows_ * info.rowskip; row += info.rowskip) {
            for (int i = 0; i < 3; ++i) {
                // With its part zeroed, the solver can't push the connected body, but its motion
                // still counts. If a row holds own minus connected speed at zero and the latter is
                // 3, the target becomes 3 for the own body alone.
                info.m_constraintError[row] -= std::exchange(info.m_J2linearAxis[row + i], 0) * linear[i] +
                                               std::exchange(info.m_J2angularAxis[row + i], 0) * angular[i];
            }
        }
    }

    int rows_ = 0;
};

Link::Link(Joint& source) : source_(source), simulation_(Simulation::Get()) { simulation_.Add(*this); }

Link::~Link() {
    Release();
    simulation_.Remove(*this);
}

std::optional<Quat> Link::RelativeRotation() const {
    // Pending changes are applied first, as they may make or drop the constraint.
    simulation_.Sync();
    if (!constraint_) return std::nullopt;
    return glm::conjugate(connected_ ? connected_->CurrentPose().rotation : Quat()) * body_->CurrentPose().rotation;
}

void Link::NoteRetuned() {
    needsTuning_ = true;
    simulation_.NoteChange();
}

void Link::Release() {
    if (!constraint_) return;
    // The world holds a plain pointer to the constraint, so it is removed there before it is
    // destroyed.
    simulation_.World().Dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
    for (Body* body : {std::exchange(body_, nullptr), std::exchange(connected_, nullptr)}) {
        if (!body) continue;
        body->Detach(*this);
        // What the joint held up may now fall, and a sleeping body wouldn't notice.
        body->Wake();
    }
}

void Link::Refresh() {
    if (!constraint_) Connect();
    if (constraint_ && std::exchange(needsTuning_, false)) Tune();
}

/// A joint whose connected body is inactive or gone holds nothing; only one that never had any holds on to the world.
void Link::Connect() {
    Body* body = Body::Of(source_.Owner().Get<Rigidbody>().Get());
    Body* connected = Body::Of(source_.connectedBody_.Get());
    if (!body || body == connected || (!connected && source_.connectedBody_.Id() != ObjectId())) return;

    body_ = body;
    connected_ = connected;
    body_->Attach(*this);
    if (connected_) connected_->Attach(*this);
    constraint_ = std::make_unique<Constraint>(body_->Rigid(), connected_ ? connected_->Rigid() : anchorOfTheWorld_);
    // True turns off collisions between the two bodies. Contacts they already have would live on,
    // hence the drop below.
    simulation_.World().Dynamics().addConstraint(constraint_.get(), true);
    simulation_.World().DropContacts(body_->Rigid());
    needsTuning_ = true;
}

void Link::Tune() {
    freedom_ = source_.Freedom();
    const Vec3 connectedScale = connected_ ? connected_->Owner().WorldScale() : Vec3(1);
    frame_ = {source_.anchor_ * source_.Owner().WorldScale(), freedom_.frame};
    connectedFrame_ = {source_.connectedAnchor_ * connectedScale,
                       source_.restRotation_.value_or(Quat()) * freedom_.frame};

    Constraint& constraint = *constraint_;
    // A hinge has y in the middle, which is locked at zero, so x may turn all the way round.
    // Otherwise x is in the middle.
    constraint.setRotationOrder(freedom_.TurnsOnlyAboutX() ? RO_XYZ : RO_YXZ);
    constraint.setFrames(AboutCenterOfMass(body_, frame_), AboutCenterOfMass(connected_, connectedFrame_));
    constraint.setAngularLowerLimit(ToBullet(freedom_.lower));
    constraint.setAngularUpperLimit(ToBullet(freedom_.upper));
    constraint.enableMotor(kTurnAboutX, freedom_.motorSpeed.has_value());
    constraint.setTargetVelocity(kTurnAboutX, freedom_.motorSpeed.value_or(0));
    constraint.setMaxMotorForce(kTurnAboutX, freedom_.motorTorque);
    constraint.oneWay = source_.oneWay_;
    body_->Wake();
}

void Link::BeginStep(float seconds) {
    if (!constraint_) return;
    // Bullet compares impulses, not forces: 500 newtons over a step of 0.02 seconds give 10. A
    // force of zero or less means unbreakable.
    constraint_->setBreakingImpulseThreshold(source_.breakForce_ > 0 ? source_.breakForce_ * seconds : SIMD_INFINITY);
    if (freedom_.bounciness == 0) return constraint_->setBounce(kTurnAboutX, 0);
    const btVector3 spin = body_->Rigid().getAngularVelocity() - constraint_->getRigidBodyB().getAngularVelocity();
    // Below the minimum speed there is no bounce, so a hinge resting against its limit can settle.
    constraint_->setBounce(kTurnAboutX, spin.length() >= freedom_.bounceMinSpeed ? freedom_.bounciness : 0);
}

// Bullet disables a constraint whose impulse passes the threshold, but the object stays until it
// is released.
bool Link::IsBroken() const { return constraint_ && !constraint_->isEnabled(); }

void Link::Project() {
    if (!constraint_ || !body_->HasMoved() || IsBroken()) return;
    const Pose held = connected_ ? connected_->CurrentPose() * connectedFrame_ : connectedFrame_;
    const Quat turn = glm::conjugate(held.rotation) * body_->CurrentPose().rotation * frame_.rotation;
    // Puts the body where both frames meet. If the connected anchor is at height 2, the own one at
    // height 1 and nothing is turned, the body goes to height 1.
    body_->Nudge(held * Pose{{}, AllowedTurn(turn)} * frame_.Inverse());
}

Quat Link::AllowedTurn(Quat turn) const {
    if (!freedom_.TurnsOnlyAboutX()) return turn;
    // Keeps just the turn about x and drops the rest as error. A quaternion and its negative are
    // the same rotation, so the sign of w is folded away and the angle stays within half a turn
    // either way.
    float angle = 2 * std::atan2(turn.x * Sign(turn.w), std::abs(turn.w));
    if (freedom_.lower.x <= freedom_.upper.x) {
        // Bullet notices a limit only once it has been passed, so a moving hinge is left just beyond it.
        const float slack = freedom_.lower.x < freedom_.upper.x ? 0.002f : 0;
        // With limits 0 and 1.5, an angle of 1.6 becomes 1.502.
        angle = std::clamp(angle, freedom_.lower.x - slack, freedom_.upper.x + slack);
    }
    return glm::angleAxis(angle, kRight);
}

}  // namespace Physics::detail
