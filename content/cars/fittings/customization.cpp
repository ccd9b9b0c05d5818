/*
 * Hangs a tree of things to customize under a car: FitCustomization makes one "Customizer" object,
 * and the helpers fill its children with managers and the items these offer. Wheel sets, spoilers,
 * sirens and projectors are built here in advance but left inactive. Items with a price pass
 * through PutOnSale, which makes their purchase keys from the car's identifier and the model's
 * name. Mounting points and materials are read from the DrivableCar, so its body has to be built
 * before the call.
 */
#include "content/cars/fittings/customization.h"

#include <fmt/format.h>

#include "content/cars/car_finish.h"
#include "content/cars/drivable_car.h"
#include "content/cars/fittings/police_lights.h"
#include "content/cars/tuning_catalogue.h"
#include "engine/render/decal_projector.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/paint.h"
#include "vehicle/customization/upgrades.h"
#include "vehicle/customization/wheel_manager.h"

namespace {

/// So that the glow still reaches the road under a raised car, and from a kerb.
constexpr float kUnderglowExtraDepth = 0.4f;

// The object is switched off before the caller adds components or geometry to it, so an item stays
// out of sight until something activates it.
SceneObject& AddHidden(SceneObject& parent, std::string name, const Pose& pose = {}) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position, pose.rotation);
    object.SetActive(false);
    return object;
}

// The key joins the two names: a model called "Wheel7" on a car "abc" becomes "abc_Wheel7".
// Renaming a model or a car therefore changes the key that its purchase goes by. The preview
// depends on the model's name alone, so cars share it.
void PutOnSale(Zolt_PaidItem& item, const SceneObject& model, const std::string& carIdentifier, float price) {
    item.identifier = fmt::format("{}_{}", carIdentifier, model.Name());
    item.preview = ItemPreview(model.Name());
    item.price = price;
}

void AddPaint(SceneObject& object, const DrivableCar& car) {
    // Reset has to come first and leave at least one entry in the list, because front() on an
    // empty list is undefined.
    auto& manager = object.Add<Zolt_VehicleUpgrade_PaintManager>();
    manager.Reset();
    manager.paints.front()->paintMaterial = car.body.paint;
}

/// A tint lasts until the car is made again: the loadout does not record it.
void AddWindowTint(SceneObject& object) {
    object.Add<Zolt_VehicleUpgrade_Paint1>().paintMaterial = CarMaterial(Finish::Glass);
}

// Makes a hidden model and a priced entry for a rim style. The style is part of the model's name,
// and so of the key, which keeps the sets of one car apart.
void AddWheelSets(SceneObject& object, const DrivableCar& car, const std::string& identifier) {
    auto& manager = object.Add<Zolt_VehicleUpgrade_WheelManager>();
    const auto add = [&](RimStyle style, float price) {
        auto& set = manager.wheelCollection.emplace_back();
        set.model = AddHidden(object, "Wheel" + Value::Of(style).ToString());
        BuildCarWheel(*set.model, car.model, style);
        PutOnSale(set, *set.model, identifier, price);
    };
    // The car's own rims go in first and cost nothing. The loop then passes over that style, or a
    // catalogue that lists it would offer it twice, once at a price.
    add(car.model.shape.rims, 0);
    for (const TuningCatalogue::WheelSet& offer : TuningCatalogue::Get().wheels) {
        if (offer.style != car.model.shape.rims) add(offer.style, offer.price);
    }
}

void AddUpgrades(SceneObject& object) {
    auto& manager = object.Add<Zolt_VehicleUpgrade_UpgradeManager>();
    manager.Engine();
    manager.Brake();
    manager.Handling();
    manager.Speed();
}

// Makes one hidden model for each spoiler style. A spoiler mounted on the boot lid becomes a child
// of the lid and so swings with it; otherwise it sits under the "Spoilers" object.
void AddSpoilers(SceneObject& object, const DrivableCar& car, const std::string& identifier) {
    auto& manager = object.Add<Zolt_VehicleUpgrade_SpoilerManager>();
    SceneObject& carrier = car.body.mounts.spoilerOnLid ? *car.body.bootLid.object : object;
    // The inverse takes the mount from the space of the carrier's parent into the carrier's own.
    // With an unturned lid at z -1.5 and a mount at z -2, the spoiler gets a local z of -0.5.
    const Pose mount = carrier.LocalPose().Inverse() * Pose{car.body.mounts.spoiler};
    for (int i = 0; i < kSpoilerStyleCount; ++i) {
        const auto style = static_cast<SpoilerStyle>(i);
        SceneObject& model = AddHidden(carrier, "Spoiler" + Value::Of(style).ToString(), mount);
        auto& spoiler = model.Add<Zolt_VehicleUpgrade_Spoiler>();
        spoiler.bodyRenderer = BuildCarSpoiler(model, car.model, style);
        spoiler.index = kCarPaintIndex;

        // This reference holds only until the list next grows, so the entry is finished within the
        // same pass of the loop.
        auto& entry = manager.spoilers.emplace_back();
        entry.model = spoiler;
        PutOnSale(entry, model, identifier, TuningCatalogue::Get().spoilerPrices.at(i));
        // Copies just the sale details, the part that both types inherit, from the entry to the
        // component. It must follow PutOnSale, or the component would receive blank details.
        static_cast<Zolt_PaidItem&>(spoiler) = entry;
    }
}

// Sirens carry no price here, so they skip PutOnSale and are named by their style alone.
void AddSirens(SceneObject& object, const DrivableCar& car) {
    for (int i = 0; i < kSirenStyleCount; ++i) {
        const auto style = static_cast<SirenStyle>(i);
        SceneObject& siren = AddHidden(object, Value::Of(style).ToString(), {car.body.mounts.siren});
        siren.Add<Zolt_VehicleUpgrade_Siren>();
        // BuildCarSiren runs first, as the argument, and the lamps that it returns tell
        // FitPoliceLights where to put the strobes.
        FitPoliceLights(siren, BuildCarSiren(siren, car.model, style));
    }
    // Comes after the loop so that the sirens already exist when the manager gathers them.
    object.Add<Zolt_VehicleUpgrade_SirenManager>().GetAllSirens();
}

// Shared by the decals and the neon. The projector sits on a hidden object, and the callers reach
// that object again through Owner().
DecalProjector& AddProjector(SceneObject& parent, std::string name, const CarDecalMount& mount) {
    auto& projector = AddHidden(parent, std::move(name), mount.pose).Add<DecalProjector>();
    projector.size = mount.size;
    projector.offset = {};
    return projector;
}

void AddDecals(SceneObject& object, const DrivableCar& car) {
    const auto add = [&](const char* name, const CarDecalMount& mount) {
        DecalProjector& projector = AddProjector(object, name, mount);
        // The picture falls on this car and not on the road or a neighbour. AddNeon does the
        // opposite with notOn.
        projector.onlyOn = car.root;
        return Ref(projector.Owner().Add<Zolt_VehicleUpgrade_Decal>());
    };
    auto& manager = object.Add<Zolt_VehicleUpgrade_DecalManager>();
    manager.decalFront = add("Front", car.body.mounts.frontDecal);
    manager.decalBack = add("Back", car.body.mounts.backDecal);
    manager.decalLeft = add("Left", car.body.mounts.leftDecal);
    manager.decalRight = add("Right", car.body.mounts.rightDecal);
    manager.decals = DecalMaterials();
    manager.decal_Null = EmptyProjection();
}

// Lights the ground but not the car above it. The extra depth is added to this projector's own
// copy of the size: a mount 0.5 deep projects 0.9.
void AddNeon(SceneObject& object, const DrivableCar& car) {
    DecalProjector& projector = AddProjector(object, "Neon", car.body.mounts.underglow);
    projector.size.z += kUnderglowExtraDepth;
    projector.notOn = car.root;
    projector.Owner().Add<Zolt_VehicleUpgrade_Neon>();
    auto& manager = object.Add<Zolt_VehicleUpgrade_NeonManager>();
    manager.neons = NeonMaterials();
    manager.neon_Null = EmptyProjection();
}

}  // namespace

void FitCustomization(DrivableCar& car, const std::string& identifier) {
    SceneObject& customizer = car.root.AddChild("Customizer");
    // The name of the save file is the identifier with a suffix, "abc" giving "abc_loadout", so
    // two cars with one identifier would share a loadout.
    customizer.Add<Zolt_Customizer>().saveFileName = identifier + "_loadout";
    AddPaint(customizer.AddChild("Paints"), car);
    AddWindowTint(customizer.AddChild("Window Tint"));
    AddWheelSets(customizer.AddChild("Wheels"), car, identifier);
    AddUpgrades(customizer.AddChild("Upgrades"));
    AddSpoilers(customizer.AddChild("Spoilers"), car, identifier);
    AddSirens(customizer.AddChild("Sirens"), car);
    customizer.AddChild("Setup").Add<Zolt_VehicleUpgrade_CustomizationManager>();
    AddDecals(customizer.AddChild("Decals"), car);
    AddNeon(customizer.AddChild("Neons"), car);
    // Runs last because it reaches only the children that exist by then. An object added under the
    // customizer after this line would keep its own layer.
    customizer.SetLayerInChildren(car.root.GetLayer());
}
