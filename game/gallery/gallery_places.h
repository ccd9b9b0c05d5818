#pragma once

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

/// A place for one car, which stands there as its child. The enabled places of each kind are listed in the order in
/// which they were enabled.
template <class T>
class GalleryPlace : public Component {
public:
    bool IsEmpty() const { return Owner().ChildCount() == 0; }

protected:
    static const std::vector<Ref<T>>& All() { return *places_; }

    static std::vector<Ref<T>> AllEmpty() {
        std::vector<Ref<T>> empty = All();
        std::erase_if(empty, [](Ref<T> place) { return !place->IsEmpty(); });
        return empty;
    }

private:
    void OnEnable() override { places_->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*places_, this); }

    static inline PerRun<std::vector<Ref<T>>> places_;
};

/// Where a bazaar car may appear.
class GalleryCarSpawnPoint final : public GalleryPlace<GalleryCarSpawnPoint> {
public:
    static const std::vector<Ref<GalleryCarSpawnPoint>>& Points() { return All(); }
    static Ref<GalleryCarSpawnPoint> GetRandomEmptyPoint();

    static void Describe(TypeBuilder<GalleryCarSpawnPoint>& type);
};

/// Where an owned car is parked.
class GallerySlot final : public GalleryPlace<GallerySlot> {
public:
    /// Saved cars name their slot by it, so scene data must fix it.
    std::string Identifier = Guid::New();

    static const std::vector<Ref<GallerySlot>>& Slots() { return All(); }
    static std::vector<Ref<GallerySlot>> GetEmptySlots() { return AllEmpty(); }
    static Ref<GallerySlot> GetSlot(std::string_view identifier);

    static void Describe(TypeBuilder<GallerySlot>& type);
};
