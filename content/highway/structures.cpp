/*
 * Builds what rises above the road: arched overpasses, the two pylons of the lake bridge, and the
 * sign gantries. BuildStructures turns section indices from the plan into sites on the median,
 * where x runs across the road and z along it, and each helper draws in that local space. The
 * pylons also need the plan itself, because their stays end at other sections.
 */
#include "content/highway/highway_parts.h"
#include "content/scenery/props.h"

using namespace Palette;

namespace Highway {
namespace {

/// A farm track on a bow-string arch. The site is on the median.
void Overpass(const Site& site, Color steel) {
    constexpr float kHalfSpan = kRoadHalfWidth + 5;
    constexpr float kDeck = 7.2f;
    constexpr float kHalfWidth = 4;
    constexpr float kRampEnd = 88;
    constexpr float kRise = 7;
    site.Far(kKerb).Box({0, kDeck - 0.5f, 0}, {2 * kHalfSpan, 1, 2 * kHalfWidth});
    for (const float side : kBothSides) {
        // A cut through the ramp at x. Its foot is sunk 0.2 m into the land so that no gap shows,
        // and `spread` widens the foot into a slope.
        const auto bank = [](float x, float top, float spread) {
            return Points{{x, kPlainLevel - 0.2f, -kHalfWidth - spread},
                          {x, top, -kHalfWidth},
                          {x, top, kHalfWidth},
                          {x, kPlainLevel - 0.2f, kHalfWidth + spread}};
        };
        // The ramp falls from the deck to the level of the plain at 88 m, where it runs out into
        // the fields.
        site.Far(kGrass).Loft({bank(side * (kHalfSpan + 1), kDeck, 12), bank(side * kRampEnd, kPlainLevel, 1)});
        // Covers the joint between the deck's end at 21 m and the start of the ramp at 22 m.
        site.Far(kStone).Block({side * (kHalfSpan + 0.5f), kPlainLevel, 0}, {3, kDeck + 2, 2 * kHalfWidth + 1.5f});

        Points arch;
        for (int i = -5; i <= 5; ++i) {
            const float along = static_cast<float>(i) / 5;
            // A parabola that meets the deck at both ends: at i = 5 the rise is 0, at i = 3 it is
            // 7 * (1 - 0.36) = 4.48 m, and in the middle it is the full 7 m. Each point also gets
            // a hanger down to the deck.
            arch.push_back({along * kHalfSpan, kDeck + kRise * (1 - along * along), side * kHalfWidth});
            site.Mid(kChalk).Cylinder(Lift(Plan(arch.back()), kDeck - 0.5f), arch.back(), 0.09f, 3, Caps::None);
        }
        site.Far(steel).Tube(arch, 0.45f, 4).Box({0, kDeck, side * kHalfWidth}, {2 * kHalfSpan, 0.9f, 0.4f});
    }
    site.Chart(Ink::kSand, ChartLevel::Feature, RectAround({}, {2 * kRampEnd, 2 * kHalfWidth}));
}

/// An A-frame astride the road, with a fan of stays to each edge of the deck.
void BridgePylon(const Site& world, const HighwayPlan& plan, int section) {
    constexpr Vec3 kTop{0, 62, 0};
    constexpr int kStays = 4;
    const Site site = world.At(plan.Section(section));
    for (const float side : kBothSides) {
        site.Far(kChalk).Beam({side * (kRoadHalfWidth + 7), kLakeLevel - 2, 0}, kTop, {2.6f, 2.6f});
        for (int stay = -kStays; stay <= kStays; ++stay) {
            // Each foot is found from its own section and then brought into the pylon's space, so
            // that the stays follow a bend in the road. Section() adds the count just once, so an
            // index may not fall below minus the count.
            const Vec3 foot = plan.Section(section + stay).TransformPoint(kRight * side * (kRoadHalfWidth + 1));
            // The leg itself stands here.
            if (stay == 0) continue;
            site.Far(kChalk.WithAlpha(0.6f), Finish::Glow)
                .Cylinder(site.WorldPose().InverseTransformPoint(foot), kTop - kUp * 3.0f, 0.16f, 3, Caps::None);
        }
    }
    site.Far(kRed, Finish::Glow).Block(kTop - kUp * 2.0f, {3.6f, 6, 3.2f});
}

/// The site is on the median and points along the carriageway that the sign is for.
void SignGantry(const Site& site, const std::string& text) {
    // From the median to just past the hard shoulder; the gantry is centred at half of this, so it
    // spans the clockwise carriageway alone.
    constexpr float kSpan = kRoadHalfWidth + 0.8f;
    Signs::Gantry(site.At(kSpan / 2, 0), text, kGreen.Scaled(0.8f), kSpan, 6, {11, 2.2f});
}

}  // namespace

void BuildStructures(const Site& world, const HighwayPlan& plan) {
    constexpr std::array kSteelColors{kRed, kBlue, kOrange};
    for (size_t i = 0; i < plan.overpassSections.size(); ++i) {
        Overpass(world.At(plan.Section(plan.overpassSections[i])), kSteelColors[i % kSteelColors.size()]);
    }
    // Each pylon's stays reach four sections either way, so with the pylons four sections from the
    // middle, their inner stays meet there.
    for (const int offset : {-4, 4}) BridgePylon(world, plan, plan.NearestSection(plan.lake.center) + offset);
    for (const Sign& sign : plan.signs) SignGantry(world.At(plan.Section(sign.section)), sign.text);
}

}  // namespace Highway
