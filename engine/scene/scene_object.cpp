/*
 * Keeps the tree of scene objects, with their placement, activity and components. World placement
 * is computed on demand: setters mark the tree below as stale through `MarkMoved`, and
 * `UpdateWorld` recomputes an object from its parent when it is next read. Changes of parent go
 * through `MoveUnder`, which settles the placement before `RefreshActivity` lets components react.
 * At the top of each tree is a container without a parent; methods that use `parent_` unchecked,
 * such as `Detach` and `SetWorldPose`, must not be called on one.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/guard.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/tree_copier.h"
#include "engine/scene/world.h"

namespace {

/// An axis that is scaled to nothing stays at zero.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), activeInHierarchy_(parent && parent->activeInHierarchy_) {
    TypeOf<SceneObject>();  // `Type` finds only descriptions that have been asked for.
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) { return World::Get().scene.AddChild(std::move(name)); }

SceneObject& SceneObject::Assemble(std::string name, const std::function<void(SceneObject&)>& build) {
    // Built on the workbench, so the tree joins the scene only when it is complete. If `build`
    // throws, nothing has reached the scene.
    SceneObject& root = World::Get().workbench.AddChild(std::move(name));
    build(root);
    root.MoveUnder(World::Get().scene, std::nullopt);
    return root;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name), this));
    child.local_ = {localPosition, localRotation};
    return child;
}

SceneObject& SceneObject::Copy(Ref<SceneObject> parent) const {
    SceneObject& copy = TreeCopier::Copy(*this, World::Get().workbench);
    // Without a pose the copy keeps its local placement, so its place in the world follows from
    // the new parent.
    copy.MoveUnder(parent ? *parent : World::Get().scene, std::nullopt);
    return copy;
}

SceneObject& SceneObject::Copy(const Pose& worldPose, Ref<SceneObject> parent) const {
    SceneObject& copy = TreeCopier::Copy(*this, World::Get().workbench);
    copy.MoveUnder(parent ? *parent : World::Get().scene, worldPose);
    return copy;
}

void SceneObject::Destroy(float delaySeconds) {
    // The object owns the call, so `MakeDueCalls` drops it once the object is gone, and `this` is
    // not used after that.
    if (delaySeconds > 0) return RoutineScheduler::Get().CallAfter(Id(), delaySeconds, [this] { Destroy(); });
    // The flag lets only the first request queue the object, however often it is destroyed.
    if (!std::exchange(beingDestroyed_, true)) World::Get().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() { MoveUnder(World::Get().persistent, WorldPose()); }

bool SceneObject::IsTemplate() const { return &Container() == &World::Get().templates; }

void SceneObject::SetLayer(Layer layer) {
    // A change of layer is announced like a move, so that placement watchers hear of it.
    if (std::exchange(layer_, layer) != layer) MarkMoved(*this);
}

void SceneObject::SetLayerInChildren(Layer layer) {
    SetLayer(layer);
    for (const auto& child : children_) child->SetLayerInChildren(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

/// Every flag in the tree is settled before the first hook runs.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    // The sort is stable, so components of equal order keep tree order, a parent's before its
    // children's.
    std::ranges::stable_sort(changed, {}, [](Ref<Component> component) { return component->executionOrder_; });
    for (const Ref<Component> component : changed) component->Reconcile();
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // If this flag stays the same, nothing below can change either, so the walk stops. Switching
    // on a child of an inactive parent therefore has no effect until the parent becomes active.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) changed.push_back(*component);
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

// A container is not reported as a parent, so an object directly below one counts as a root.
Ref<SceneObject> SceneObject::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // Without a parent the object goes to the top level of its present container, so part of a
    // template stays among the templates.
    SceneObject& newParent = parent ? *parent : Container();
    // This also catches the object itself. A tree hung below one of its own members would own
    // itself and be cut off from its container.
    if (newParent.IsWithin(*this)) throw std::invalid_argument(name_ + " cannot be placed below itself");
    // Worked out before the move, while `WorldScale` still follows the old parent. A world scale
    // of 2 under a new parent of scale 4 gives a local scale of 0.5.
    if (keepWorldPose) localScale_ = Unscale(WorldScale(), newParent.WorldScale());
    MoveUnder(newParent, keepWorldPose ? std::optional(WorldPose()) : std::nullopt);
}

void SceneObject::MoveUnder(SceneObject& parent, const std::optional<Pose>& worldPose) {
    // The object is detached first, so moving it under the parent it already has puts it last
    // among its siblings.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    // The new ancestors have to be flagged, or `MarkMoved` would stop at a stale one and not reach
    // the watcher.
    if (watcherInTree_) parent.NoteWatcherInTree();
    if (worldPose) {
        SetWorldPose(*worldPose);
    } else {
        MarkMoved(*this);
    }
    // Comes last, so that hooks run by a change of activity find the object in its new place.
    RefreshActivity();
}

// Hands ownership to the caller, who must put the object back into a tree. `parent_` still points
// to the old parent, which `SetSiblingIndex` relies on.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto entry = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*entry);
    parent_->children_.erase(entry);
    return self;
}

SceneObject& SceneObject::Container() const { return parent_ ? parent_->Container() : const_cast<SceneObject&>(*this); }

SceneObject& SceneObject::Root() { return Parent() ? parent_->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(*child);
    return children;
}

// Takes one name at a time: for "arm/hand" it finds "arm" and searches that for "hand". Only the
// first child of a given name is followed, even if a later one would have the rest of the path.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->FindChild(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts the siblings without this object. Of A, B and C, moving A to 1 gives B, A,
    // C; 2 or more puts it last, and a negative index first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void SceneObject::SetLocalPose(const Pose& pose) {
    local_ = pose;
    MarkMoved(*this);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved(*this);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off.
    // Normalising keeps rounding errors from building up over repeated calls.
    SetLocalPose({parent_->InverseTransformPoint(pose.position),
                  glm::normalize(glm::conjugate(parent_->Rotation()) * pose.rotation)});
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(glm::conjugate(parent_->Rotation()) * rotation));
}

Vec3 SceneObject::WorldScale() const {
    if (worldStale_) UpdateWorld();
    return worldScale_;
}

Mat4 SceneObject::WorldMatrix() const {
    // Built from the pose and the scale, not as a product of the parents' matrices, so a rotated
    // child of an unevenly scaled parent is not sheared. The fields below are read directly and
    // rely on `Rotation` having refreshed them.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {Vec4(axes[0] * worldScale_.x, 0), Vec4(axes[1] * worldScale_.y, 0), Vec4(axes[2] * worldScale_.z, 0),
            Vec4(world_.position, 1)};
}

void SceneObject::SetDrawnOffset(const Pose& offset) {
    drawnOffset_ = offset;
    hasDrawnOffset_ = offset.position != Vec3() || offset.rotation != Quat();
    MarkMoved(*this);  // So that what draws below sees it.
}

Mat4 SceneObject::DrawnMatrix() const {
    Mat4 drawn = WorldMatrix();
    // Each offset, nearest first, is carried to the world about the undisplaced pose of the object that holds it.
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!object->hasDrawnOffset_) continue;
        const Mat4 holder = object->WorldMatrix();
        const Pose& offset = object->drawnOffset_;
        // Read from right to left: into the holder's space, displaced there, and back to the
        // world. With a holder of scale 2 and no rotation, an offset of 1 upwards raises the
        // drawing by 2.
        drawn = holder * glm::translate(Mat4(1), offset.position) * glm::mat4_cast(offset.rotation) *
                glm::inverse(holder) * drawn;
    }
    return drawn;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Position and rotation are undone before the scale, the reverse of the order in which
    // `WorldMatrix` applies them.
    return Unscale(WorldPose().InverseTransformPoint(world), WorldScale());
}

void SceneObject::MarkMoved(SceneObject& origin) {
    // Everything below a stale object is stale too, since an object's world pose is only ever brought up to date after
    // its parent's. Only watchers need telling again.
    if (worldStale_ && !watcherInTree_) return;
    worldStale_ = true;
    if (hasPlacementWatcher_) {
        for (const auto& component : components_) {
            // The stale mark is already set, so a hook that reads the placement gets the new one.
            // Hooks must not add or remove components or children here, which would invalidate the
            // loops in progress.
            if (component->watchesPlacement_ && component->running_) component->OnPlacementChanged(origin);
        }
    }
    for (const auto& child : children_) child->MarkMoved(origin);
}

void SceneObject::NoteWatcherInTree() {
    // Above a flagged object all ancestors are flagged already, so the climb can end at the first
    // one.
    for (SceneObject* object = this; object && !object->watcherInTree_; object = object->parent_) {
        object->watcherInTree_ = true;
    }
}

void SceneObject::UpdateWorld() const {
    // Asking the parent for its point and rotation brings it up to date, which the direct read of
    // its `worldScale_` on the next line depends on.
    world_ = parent_ ? Pose{parent_->TransformPoint(local_.position), parent_->Rotation() * local_.rotation} : local_;
    worldScale_ = parent_ ? parent_->worldScale_ * localScale_ : localScale_;
    worldStale_ = false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.owner_ = this;
    attached.executionOrder_ = type.executionOrder;
    // The owner and the order have to be set first, because this may run the component's hooks.
    attached.Reconcile();
    return attached;
}

bool SceneObject::Walk(Include include, const std::function<bool(SceneObject&)>& visit) const {
    // The starting object is visited even if it is inactive; only those below are filtered. A
    // false from `visit` ends the whole walk.
    if (!visit(const_cast<SceneObject&>(*this))) return false;
    for (size_t i = 0; i < children_.size(); ++i) {  // By index: `visit` may add children.
        const SceneObject& child = *children_[i];
        if ((child.activeSelf_ || include == Include::Inactive) && !child.Walk(include, visit)) return false;
    }
    return true;
}

bool SceneObject::Deliver(std::string_view method, std::span<const Value> arguments) {
    bool received = false;
    // Components added by a receiver do not get this message, and a receiver that deactivates the
    // object keeps it from the remaining ones.
    for (size_t i = 0, count = components_.size(); i < count && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        Guarded(component.Id(), [&] { received |= Value::View(component).TryCall(method, arguments); });
    }
    return received;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    // "active" reads the state in the hierarchy but writes the object's own flag, so setting it to
    // true below an inactive parent still reads back as false.
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("active", &SceneObject::ActiveInHierarchy, &SceneObject::SetActive)
        .Property("position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("eulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles)
        .Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("localEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("parent", &SceneObject::Parent)
        .Method("SetActive", &SceneObject::SetActive);
}
