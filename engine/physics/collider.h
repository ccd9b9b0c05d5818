#pragma once

#include <span>

#include "engine/scene/component.h"

class Rigidbody;

namespace Physics::detail {
class Fixture;
struct Geometry;
}  // namespace Physics::detail

/// What a surface is made of. Game code tells grounds apart by comparing the pointers.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.5f;  ///< Two surfaces in contact use the mean of theirs. Wheels have their own curves.
    float bounciness = 0;

    /// The run's one material of that name, made on first use.
    static std::shared_ptr<PhysicsMaterial> Named(const std::string& name);

    static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

/// A solid or a trigger volume. Below a `Rigidbody` it is part of that body's shape; otherwise it is static scenery,
/// which may still be moved. Sizes are in the object's own space and follow its scale.
///
/// Trigger and collision hooks reach each collider's object and its body's. A trigger notices another collider if at
/// least one of the two belongs to a body or is a character.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
    /// May be empty.
    const std::shared_ptr<PhysicsMaterial>& Material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    /// The nearest enabled body on this object or above it; empty for scenery.
    Ref<Rigidbody> AttachedBody() const;
    /// Empty while the collider is disabled.
    Bounds WorldBounds() const;

    static void Describe(TypeBuilder<Collider>& type);

protected:
    /// A character is seen by triggers and queries, but bodies and wheels pass through it.
    enum class Role { Ordinary, Character };

    explicit Collider(Role role = Role::Ordinary);

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        Reshape();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged(SceneObject& origin) override;

private:
    friend class Physics::detail::Fixture;

    virtual Physics::detail::Geometry MakeGeometry(Vec3 scale) const = 0;
    void Reshape();

    std::unique_ptr<Physics::detail::Fixture> fixture_;  // Exists while enabled.
    std::shared_ptr<PhysicsMaterial> material_;
    Vec3 center_;
    Role role_;
    bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Physics::detail::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 size_{1};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    Physics::detail::Geometry MakeGeometry(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }

    static void Describe(TypeBuilder<CapsuleCollider>& type);

protected:
    explicit CapsuleCollider(Role role) : Collider(role) {}

private:
    Physics::detail::Geometry MakeGeometry(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

/// Triangles, solid from both sides. A convex collider needs only the positions.
struct CollisionMesh {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
};

/// The triangles themselves, or their convex hull. On a body, and as a trigger, it is always the hull.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) { Change(mesh_, std::move(mesh)); }
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex) { Change(convex_, convex); }

    static void Describe(TypeBuilder<MeshCollider>& type);

private:
    Physics::detail::Geometry MakeGeometry(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider, towards one's own.
};

/// Two colliders touching, as the side that is being told sees it. All vectors are in world space.
struct Collision {
    Ref<Collider> collider;    ///< The other one.
    Ref<Rigidbody> rigidbody;  ///< The other one's body; empty for scenery.
    Ref<Collider> thisCollider;
    Vec3 impulse;                            ///< What this side received during the step, in N·s.
    Vec3 relativeVelocity;                   ///< The other's velocity less one's own, before the step.
    std::span<const ContactPoint> contacts;  ///< Valid during the hook. At least one, except on exit.
};
