/*
 * Gives a scene its one Ambience, which holds the night and rain clips common to city and country,
 * and then the areas that differ between them. The city takes the zones of its areas from the city
 * plan, so they follow the blocks when the plan changes; the country has a single area without
 * zones.
 */
#include "content/places/soundscape.h"

#include "content/city/city_plan.h"
#include "content/places/ambience.h"
#include "content/sounds/sounds.h"

namespace {

/// A quay reaches from the sea to this far inland of the outermost pavement.
constexpr float kQuayDepth = 60;

Ambience& AddAmbience(SceneObject& scene) {
    auto& ambience = scene.AddChild("Ambience").Add<Ambience>();
    ambience.nightClip = Sounds::Clip("AmbienceNight");
    ambience.nightVolume = 0.7f;
    ambience.rainClip = Sounds::Clip("Rain");
    ambience.rainOnCarClip = Sounds::Clip("RainOnCar");
    ambience.rainVolume = 0.7f;
    return ambience;
}

// Copies the cells of the blocks in `district`, in the order of the plan; the result is empty if
// the district has no block.
std::vector<Rect> BlocksOf(const City::CityPlan& plan, City::District district) {
    std::vector<Rect> zones;
    for (const City::Block& block : plan.blocks) {
        if (block.district == district) zones.push_back(block.cell);
    }
    return zones;
}

}  // namespace

void AddCitySoundscape(SceneObject& scene) {
    const City::CityPlan& plan = City::CityPlan::Get();
    // The full width of the city, from its lowest y up to 60 past the start of the shore: with
    // shore.min.y at -400, the harbour ends at y = -340.
    const Rect harbour{plan.bounds.min, {plan.bounds.max.x, plan.shore.min.y + kQuayDepth}};
    Ambience& ambience = AddAmbience(scene);
    ambience.areas = {
        // The streets empty after dark more than the park and the quays fall still.
        {.name = "Town", .clip = Sounds::Clip("AmbienceStreet"), .volume = 0.75f, .nightShare = 0.35f},
        {.name = "Downtown",
         .zones = BlocksOf(plan, City::District::Downtown),
         .clip = Sounds::Clip("AmbienceStreet"),
         .nightShare = 0.35f},
        {.name = "Park", .zones = BlocksOf(plan, City::District::Park), .clip = Sounds::Clip("AmbiencePark")},
        {.name = "Harbour", .zones = {harbour}, .clip = Sounds::Clip("AmbienceHarbour")},
    };
}

void AddCountrySoundscape(SceneObject& scene) {
    AddAmbience(scene).areas = {{.name = "Country", .clip = Sounds::Clip("AmbiencePark"), .volume = 0.9f}};
}
