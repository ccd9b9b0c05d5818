#pragma once

#include "engine/physics/collider.h"

/// A trigger that keeps the list of the `T` components inside it. One that is seen through two colliders is listed,
/// and reported, twice.
template <class T>
class DetectionArea : public Component {
public:
    int DetectionCount() const { return static_cast<int>(detections_.size()); }
    bool HasDetection() const { return !detections_.empty(); }

    static void Describe(TypeBuilder<DetectionArea>& type) {
        type.Property("DetectionCount", &DetectionArea::DetectionCount)
            .Property("HasDetection", &DetectionArea::HasDetection)
            .State("detections", &DetectionArea::detections_)
            .Private();
    }

protected:
    /// Called after the list has changed. A detection that left by being destroyed is empty.
    virtual void OnDetectionEnter(Ref<T> detection) = 0;
    virtual void OnDetectionExit(Ref<T> detection) = 0;

    /// The physics sends no exit for a collider that is deactivated or destroyed.
    void OnPhysicsStep() override {
        for (size_t i = detections_.size(); i-- > 0;) {
            if (!detections_[i] || !detections_[i]->Owner().ActiveInHierarchy()) Remove(detections_.begin() + i);
        }
    }

    void OnTriggerEnter(Ref<Collider> other) final {
        const Ref<T> detection = other->Owner().Get<T>();
        if (!detection) return;
        detections_.push_back(detection);
        OnDetectionEnter(detection);
    }

    void OnTriggerExit(Ref<Collider> other) final {
        const Ref<T> detection = other->Owner().Get<T>();
        const auto entry = std::ranges::find(detections_, detection);
        if (detection && entry != detections_.end()) Remove(entry);
    }

private:
    void Remove(typename std::vector<Ref<T>>::iterator entry) {
        const Ref<T> detection = *entry;
        detections_.erase(entry);
        OnDetectionExit(detection);
    }

    std::vector<Ref<T>> detections_;
};
