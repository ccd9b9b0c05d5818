/*
 * Connects collider components to the physics simulation. An enabled collider owns a fixture,
 * which is told when the object moves or a setting changes the shape; disabling destroys it. Each
 * kind of collider turns its own sizes and the object's scale into a geometry.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/simulation.h"
#include "engine/scene/resources.h"

using Physics::detail::Body;
using Physics::detail::Fixture;
using Physics::detail::Geometry;

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Named(const std::string& name) {
    // The prefix keeps a material apart from other shared resources of the same name. A new one
    // has the default friction of 0.5 and no bounciness.
    return Resources::Shared("PhysicsMaterial/" + name,
                             [&] { return std::make_shared<PhysicsMaterial>(PhysicsMaterial{name}); });
}

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("name", &PhysicsMaterial::name)
        .Field("friction", &PhysicsMaterial::friction)
        .Field("bounciness", &PhysicsMaterial::bounciness);
}

Collider::Collider(Role role) : role_(role) {}

Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedBody() const {
    // A character does not count as part of a body, even below one.
    const Body* body = role_ == Role::Character ? nullptr : Body::Nearest(&Owner());
    return body ? &body->Source() : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!fixture_) return {};
    // Has to come before the shape and pose are read, since moves and reshapes only leave a note
    // on the fixture. An enabled collider may still have no shape, and then its bounds are empty.
    Physics::detail::Simulation::Get().Sync();
    return fixture_->Shape() ? Physics::detail::BoundsOf(*fixture_->Shape(), fixture_->WorldPose()) : Bounds();
}

void Collider::OnEnable() {
    WatchPlacement();
    fixture_ = std::make_unique<Fixture>(*this);
}

void Collider::OnDisable() { fixture_.reset(); }

// Does not check `fixture_`, so it may be called only while the collider is enabled.
void Collider::OnPlacementChanged(SceneObject&) { fixture_->NoteMoved(); }

void Collider::Reshape() {
    // A disabled collider has nothing to tell: enabling it makes a new fixture.
    if (fixture_) fixture_->NoteReshaped();
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Field("material", &Collider::material_)
        .Field("center", &Collider::Center, &Collider::SetCenter);
}

Geometry BoxCollider::MakeGeometry(Vec3 scale) const { return Geometry::Box(size_ * scale); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
    // A sphere stays round, so the largest scale wins, whatever its sign: a radius of 0.5 at a
    // scale of (1, -3, 2) becomes 1.5.
    return Geometry::Sphere(radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
    // The wider of x and z scales the radius and y the height: radius 0.5 and height 2 at a scale
    // of (2, 3, 1) become 1 and 6.
    return Geometry::Capsule(radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), height_ * std::abs(scale.y));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
    if (!mesh_) return {};
    // The choice depends on the bodies above as well as on the collider's own settings, so it can
    // change when one of them is enabled or disabled.
    return convex_ || IsTrigger() || AttachedBody() ? Geometry::Hull(*mesh_, scale) : Geometry::Triangles(mesh_, scale);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh)
        .Field("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}
