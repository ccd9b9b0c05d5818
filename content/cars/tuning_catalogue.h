#pragma once

#include "content/cars/car_model.h"

struct Material;
struct Sprite;

/// What the garage offers, from assets/tuning.json.
struct TuningCatalogue {
    struct WheelSet {
        RimStyle style = RimStyle::Steel;
        float price = 0;

        static void Describe(TypeBuilder<WheelSet>& type);
    };

    /// The style that a car comes with is free for that car.
    std::vector<WheelSet> wheels;
    std::vector<float> spoilerPrices;  ///< By `SpoilerStyle`.
    std::vector<Color> customPaints;
    std::vector<Color> neons;
    /// The least and the most that each suspension slider allows.
    Vec2 camberRange, springRange, travelRange, damperRange, heightRange;

    static const TuningCatalogue& Get();
    static void Describe(TypeBuilder<TuningCatalogue>& type);
};

// Made once a run, since the cars and the menu recognise a material by its identity.
std::vector<std::shared_ptr<Material>> DecalMaterials();
std::vector<std::shared_ptr<Material>> NeonMaterials();
/// Projects nothing.
std::shared_ptr<Material> EmptyProjection();

/// In canvas units.
inline constexpr Vec2 kItemPreviewSize{112, 76};
/// Blank until the garage's menu photographs the item into it.
std::shared_ptr<Sprite> ItemPreview(const std::string& name);
