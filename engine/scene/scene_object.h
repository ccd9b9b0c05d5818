#pragma once

#include "engine/core/type_builder.h"
#include "engine/scene/layer.h"

class Component;

/// Whether a search looks at inactive objects. The object that it starts from always counts.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene tree: a name, a transform, components and children, the last two of which it owns.
/// Include component.h to work with its components.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// A new object at the top of the current scene.
    static SceneObject& Create(std::string name);
    /// A new tree at the top of the current scene. No hook runs until `build` has finished it.
    static SceneObject& Assemble(std::string name, const std::function<void(SceneObject&)>& build);

    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Copies this object and all below it, with their scene data, into the current scene. References to anything
    /// inside the tree move to the copy. Without a pose it keeps its local one.
    SceneObject& Copy(Ref<SceneObject> parent = nullptr) const;
    SceneObject& Copy(const Pose& worldPose, Ref<SceneObject> parent = nullptr) const;

    /// Takes effect at the end of the frame, or of the frame in which the delay ends.
    void Destroy(float delaySeconds = 0);
    bool IsBeingDestroyed() const { return beingDestroyed_; }
    /// Moves this object out of its scene, to live until the game quits.
    void KeepAcrossScenes();
    /// Whether this belongs to a template, which can be read and copied but never runs.
    bool IsTemplate() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string ToString() const override { return name_; }

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);
    void SetLayerInChildren(Layer layer);

    /// Asks tools to leave this object out of their listings.
    bool HiddenInHierarchy() const { return hiddenInHierarchy_; }
    void SetHiddenInHierarchy(bool hidden) { hiddenInHierarchy_ = hidden; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Never true in a template or in a tree that is still being assembled.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree.

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// Becomes the parent's last child, or goes to the top of the scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// The topmost ancestor, or this object.
    SceneObject& Root();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A snapshot, which is safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// A direct child by name, or a deeper one by a path such as "Body/Door".
    Ref<SceneObject> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The transform. Scale applies along the object's own axes, so nothing is ever skewed.

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    const Pose& LocalPose() const { return local_; }
    Vec3 LocalEulerAngles() const { return ToEuler(local_.rotation); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Mat4 WorldMatrix() const;
    /// Moves what is drawn of this object and everything below it by `offset`, taken in this object's frame after its
    /// local pose, and nothing else: physics, sound and every query of the transform see the object where it is.
    void SetDrawnOffset(const Pose& offset);
    const Pose& DrawnOffset() const { return drawnOffset_; }
    /// `WorldMatrix` as drawing sees it, with the drawn offsets of this object and of its ancestors.
    Mat4 DrawnMatrix() const;
    void SetWorldPose(const Pose& pose);
    void SetPosition(Vec3 position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Points are scaled; directions are not.
    Vec3 TransformPoint(Vec3 local) const { return WorldPose().TransformPoint(local * WorldScale()); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Components. `T` may be a base class or an interface; searches go in hierarchy order.

    /// On an active object, the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    void CollectAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    /// On this object or below it.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
        Ref<T> found;
        Walk(include, [&found](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Walk(include, [&found](const SceneObject& object) {
            object.CollectAll(found);
            return true;
        });
        return found;
    }

    /// On this object or above it, active or not.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParent<T>();
    }

    /// Visits this object and all below it, parents first, while `visit` returns true. False if it was cut short.
    bool Walk(Include include, const std::function<bool(SceneObject&)>& visit) const;

    /// Calls the described method of that name on each of this object's components that has one.
    /// False if none has. An inactive object receives nothing.
    template <class... Args>
    bool SendMessage(std::string_view method, Args&&... args) {
        const std::array<Value, sizeof...(Args)> arguments{Value::Of(std::forward<Args>(args))...};
        return Deliver(method, arguments);
    }

    static void Describe(TypeBuilder<SceneObject>& type);

private:
    friend class Component;
    friend class TreeCopier;
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    std::unique_ptr<SceneObject> Detach();
    /// Joins another tree with its local pose unchanged, or with the world pose given.
    void MoveUnder(SceneObject& parent, const std::optional<Pose>& worldPose);
    SceneObject& Container() const;
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    void MarkMoved(SceneObject& origin);
    void NoteWatcherInTree();
    void UpdateWorld() const;
    bool Deliver(std::string_view method, std::span<const Value> arguments);

    std::string name_;
    SceneObject* parent_;  // Null only for the world's containers, which stand above the top of each tree.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    Vec3 localScale_{1};
    mutable Pose world_;
    mutable Vec3 worldScale_{1};
    mutable bool worldStale_ = true;
    Pose drawnOffset_;
    bool hasDrawnOffset_ = false;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool hasPlacementWatcher_ = false;
    /// This or an object below has had a placement watcher. Never cleared, and so only ever too cautious.
    bool watcherInTree_ = false;
    bool hiddenInHierarchy_ = false;
    bool beingDestroyed_ = false;
};
