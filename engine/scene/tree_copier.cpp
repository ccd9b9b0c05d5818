/*
 * Copies a tree in two passes. The first builds the objects and bare components and records the
 * counterpart of each original; the second fills in the components' described fields and redirects
 * references through that record. The split matters because a field may refer to an object or
 * component that comes later in the tree.
 */
#include "engine/scene/tree_copier.h"

SceneObject& TreeCopier::Copy(const SceneObject& original, SceneObject& parent) {
    TreeCopier copier;
    SceneObject& copy = copier.CopyStructure(original, parent);
    for (const auto& [from, to] : copier.components_) copier.CopyFields(Value::View(*from), Value::View(*to));
    return copy;
}

SceneObject& TreeCopier::CopyStructure(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.AddChild(original.name_, original.local_.position, original.local_.rotation);
    copy.localScale_ = original.localScale_;
    copy.layer_ = original.layer_;
    // Set directly, without SetActive; the inactive parent keeps the copy from running whatever
    // the value.
    copy.activeSelf_ = original.activeSelf_;
    copy.hiddenInHierarchy_ = original.hiddenInHierarchy_;
    counterparts_[&original] = &copy;

    for (const auto& component : original.components_) {
        const TypeInfo& type = component->Type();
        Component& twin =
            copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())), type);
        twin.SetEnabled(component->Enabled());
        counterparts_[component.get()] = &twin;
        components_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) CopyStructure(*child, copy);
    return copy;
}

void TreeCopier::CopyFields(const Value& from, const Value& to) const {
    to.ForEachField([&](const MemberInfo& member, const Value& field) {
        const Value source = *from.Member(member.name);
        // A type that cannot be assigned as a whole is copied field by field. The return leaves
        // just this lambda, so the remaining members still follow.
        if (!field.Type().assign) return CopyFields(source, field);  // Such as an event, with its bound listeners.
        field.Assign(source);
        // The assignment has brought over references into the original tree, so they are
        // redirected before the value is written back.
        MoveReferences(field);
        to.SetMember(member.name, field);  // A getter's result is only a copy.
    });
}

void TreeCopier::MoveReferences(const Value& value) const {
    if (value.Is(TypeKind::Reference)) {
        const auto counterpart = counterparts_.find(value.AsObject());
        // A target outside the copied tree has no counterpart, and the reference to it stays as it
        // is.
        if (counterpart != counterparts_.end()) value.Assign(Value::ViewObject(counterpart->second));
    } else if (value.Is(TypeKind::List)) {
        for (size_t i = 0; i < value.Size(); ++i) MoveReferences(value.At(i));
    } else {
        value.ForEachField([this](const MemberInfo&, const Value& field) { MoveReferences(field); });
    }
}
