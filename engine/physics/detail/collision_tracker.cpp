/*
 * Turns Bullet's contact points into one record for each touching pair of colliders and tells the
 * objects involved how it changes. Detect flattens the manifolds into a list, sorts it so that a
 * pair's points lie side by side, and folds each run into one contact. Contacts refer to their
 * points by index, so Announce has to run before the next Detect clears the list.
 */
#include "engine/physics/detail/collision_tracker.h"

namespace Physics::detail {

namespace {

constexpr float kTouchingDistance = 0.01f;

const Body* BodyOf(Ref<Collider> collider) { return Fixture::Of(collider.Get())->AttachedBody(); }
// The solver has already changed the current velocity when contacts are gathered. Without a body,
// a collider counts as standing still.
Vec3 VelocityOf(const Body* body) { return body ? body->VelocityBeforeStep() : Vec3(); }
bool IsAwake(const Body* body) { return body && body->IsAwake(); }

Vec3 ImpulseAt(const btManifoldPoint& point) {
    return FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse +
                      point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1);
}

}  // namespace

void CollisionTracker::Detect(BulletWorld& world) {
    points_.clear();
    btDispatcher& dispatcher = *world.Dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) AddPoint(manifold.getContactPoint(j));
    }
    // The sort isn't stable, so the order of discovery breaks ties.
    std::ranges::sort(points_, {}, [](const Point& point) { return std::pair(point.serials, point.order); });
    GroupPoints();
}

void CollisionTracker::AddPoint(const btManifoldPoint& point) {
    // A gap of 0.015 is dropped if the solver did nothing there, but kept if it applied an
    // impulse.
    if (point.getDistance() > kTouchingDistance && point.m_appliedImpulse == 0) return;
    const auto [a, b] = BulletWorld::FixturesAt(point);
    if (!a || !b) return;
    // Vectors are kept as the collider with the lower serial sees them: for serials 7 and 3 they
    // are turned round.
    const float sign = a->Serial() < b->Serial() ? 1 : -1;
    const ContactPoint contact{FromBullet(point.m_positionWorldOnA + point.m_positionWorldOnB) / 2.0f,
                               FromBullet(point.m_normalWorldOnB) * sign};
    points_.push_back({Touch::Between(*a, *b), points_.size(), contact, ImpulseAt(point) * sign});
}

void CollisionTracker::GroupPoints() {
    contacts_.BeginStep();
    std::vector<Contact>& contacts = contacts_.current;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        // Points of the pairs (1,2), (1,2), (1,5) give one contact with points 0 and 1, and
        // another with point 2.
        if (contacts.empty() || contacts.back().serials != point.serials) {
            const Body* a = BodyOf(point.colliders[0]);
            const Body* b = BodyOf(point.colliders[1]);
            // A missing body counts as not awake, so a sleeping crate on bare scenery makes the
            // contact asleep.
            contacts.push_back({point, i, 0, {}, VelocityOf(b) - VelocityOf(a), !IsAwake(a) && !IsAwake(b)});
        }
        ++contacts.back().pointCount;
        contacts.back().impulse += point.impulse;
    }
}

void CollisionTracker::Announce() {
    contacts_.ForEachChange([this](const Contact& contact, ContactPhase phase) {
        if (phase == ContactPhase::Stay && contact.asleep) return;
        contact.ForEachListener([&](SceneObject& object, size_t side) {
            Component::NotifyCollision(object, phase, Describe(contact, phase, side));
        });
    });
}

Collision CollisionTracker::Describe(const Contact& contact, ContactPhase phase, size_t side) {
    const Ref<Collider> other = contact.colliders[1 - side];
    const Body* otherBody = BodyOf(other);
    Collision collision{other, otherBody ? &otherBody->Source() : nullptr, contact.colliders[side]};
    // An ended contact holds point indices from an earlier step, which no longer fit the list.
    if (phase == ContactPhase::Exit) return collision;

    const float sign = side == 0 ? 1 : -1;
    described_.clear();
    for (const Point& point : std::span(points_).subspan(contact.firstPoint, contact.pointCount)) {
        described_.push_back({point.contact.point, point.contact.normal * sign});
    }
    collision.impulse = contact.impulse * sign;
    collision.relativeVelocity = contact.relativeVelocity * sign;
    collision.contacts = described_;
    return collision;
}

}  // namespace Physics::detail
