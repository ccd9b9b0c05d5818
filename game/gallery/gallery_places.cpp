/*
 * Finds places for gallery cars: a random empty point in the bazaar, or the slot that a saved
 * identifier names. Both searches return null when nothing fits, so callers have to check.
 */
#include "game/gallery/gallery_places.h"

#include "foundation/array_extensions.h"

void GalleryCarSpawnPoint::Describe(TypeBuilder<GalleryCarSpawnPoint>& type) {
    type.Static("Points", &GalleryCarSpawnPoint::Points).Property("IsEmpty", &GalleryCarSpawnPoint::IsEmpty);
}

Ref<GalleryCarSpawnPoint> GalleryCarSpawnPoint::GetRandomEmptyPoint() {
    const auto drawn = Quillfen::Utilities::ArrayExtensions::RandomUniqueItems(AllEmpty(), 1);
    // With no empty point the draw is empty, and front must not be called on it.
    return drawn.empty() ? nullptr : drawn.front();
}

void GallerySlot::Describe(TypeBuilder<GallerySlot>& type) {
    type.Field("Identifier", &GallerySlot::Identifier)
        .Static("Slots", &GallerySlot::Slots)
        .Property("IsEmpty", &GallerySlot::IsEmpty);
}

Ref<GallerySlot> GallerySlot::GetSlot(std::string_view identifier) {
    // The first match wins, so two slots with the same identifier would send both cars to one
    // place.
    const auto slot = std::ranges::find(All(), identifier, [](Ref<GallerySlot> each) { return each->Identifier; });
    return slot == All().end() ? nullptr : *slot;
}
