/*
 * Loads a car's loadout from the store, has up to eight managers below the object apply it, and
 * saves or deletes it on request. OnCreate loads before anything is applied, and initializeMethod
 * picks the moment at which Initialize runs. The managers are found through a cache with one slot
 * per class and may be absent, so the loops and folds check for null.
 */
#include "vehicle/customization/customizer.h"

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/storage/store.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/paint.h"
#include "vehicle/customization/upgrades.h"
#include "vehicle/customization/wheel_manager.h"

Ref<Zolt_Customizer> Zolt_Customizer::OfPlayerVehicle() {
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    return car ? car->Customizer() : nullptr;
}

Ref<Zolt_VehicleUpgrade_PaintManager> Zolt_Customizer::PaintManager() {
    return Manager<Zolt_VehicleUpgrade_PaintManager>();
}

Ref<Zolt_VehicleUpgrade_WheelManager> Zolt_Customizer::WheelManager() {
    return Manager<Zolt_VehicleUpgrade_WheelManager>();
}

Ref<Zolt_VehicleUpgrade_UpgradeManager> Zolt_Customizer::UpgradeManager() {
    return Manager<Zolt_VehicleUpgrade_UpgradeManager>();
}

Ref<Zolt_VehicleUpgrade_SpoilerManager> Zolt_Customizer::SpoilerManager() {
    return Manager<Zolt_VehicleUpgrade_SpoilerManager>();
}

Ref<Zolt_VehicleUpgrade_SirenManager> Zolt_Customizer::SirenManager() {
    return Manager<Zolt_VehicleUpgrade_SirenManager>();
}

Ref<Zolt_VehicleUpgrade_CustomizationManager> Zolt_Customizer::CustomizationManager() {
    return Manager<Zolt_VehicleUpgrade_CustomizationManager>();
}

Ref<Zolt_VehicleUpgrade_DecalManager> Zolt_Customizer::DecalManager() {
    return Manager<Zolt_VehicleUpgrade_DecalManager>();
}

Ref<Zolt_VehicleUpgrade_NeonManager> Zolt_Customizer::NeonManager() {
    return Manager<Zolt_VehicleUpgrade_NeonManager>();
}

// A car without one of these managers has an empty entry in its place, so users of the array must
// check. This is also the order in which the loadout is applied and undone.
std::array<Ref<Zolt_UpgradeComponent>, 8> Zolt_Customizer::Managers() {
    return {PaintManager(), WheelManager(),         UpgradeManager(), SpoilerManager(),
            SirenManager(), CustomizationManager(), DecalManager(),   NeonManager()};
}

void Zolt_Customizer::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

void Zolt_Customizer::OnCreate() {
    Zolt_Component::OnCreate();
    // Comes first, so that an OnCreate initialization already works with the stored loadout.
    if (autoLoadLoadout) Load();
    if (initializeMethod == InitializeMethod::OnCreate) Initialize();
}

void Zolt_Customizer::OnEnable() {
    Zolt_Component::OnEnable();
    if (initializeMethod == InitializeMethod::OnEnable) Initialize();
}

void Zolt_Customizer::OnStart() {
    if (initializeMethod == InitializeMethod::OnStart) Initialize();
    // Only the wait starts here; the loadout is applied once a physics step has passed.
    if (initializeMethod == InitializeMethod::DelayedWithFixedUpdate) StartRoutine(InitializeAfterStep());
}

Routine Zolt_Customizer::InitializeAfterStep() {
    co_await PhysicsStep();
    Initialize();
}

void Zolt_Customizer::Initialize() {
    for (const Ref<Zolt_UpgradeComponent> manager : Managers()) {
        if (manager) manager->Initialize();
    }
}

void Zolt_Customizer::Save() { Store::SetString(saveFileName, JsonRecord::Write(loadout)); }

void Zolt_Customizer::Load() {
    if (!Store::HasKey(saveFileName)) return;
    const std::string text = Store::GetString(saveFileName);
    try {
        // Reading goes into a fresh record that is copied over only at the end, so an error
        // halfway leaves loadout as it was. Empty text is no error: it replaces the loadout with
        // the defaults.
        Zolt_CustomizationLoadout stored;
        if (!text.empty()) JsonRecord::ReadInto(Value::View(stored), text, {.skipNonFinite = true});
        stored.customizationData.MendSuspension();
        loadout = stored;
    } catch (const JsonError& error) {
        Log::Error("The loadout stored as {} cannot be read: {}", saveFileName, error.what());
    }
}

void Zolt_Customizer::Delete() {
    Store::DeleteKey(saveFileName);
    // Emptied before the managers restore, so that whatever they record on the way is kept. In the
    // other order it would be wiped.
    loadout = {};
    for (const Ref<Zolt_UpgradeComponent> manager : Managers()) {
        if (manager) manager->Restore();
    }
    // The windows' tint is kept by no manager; the shared glass still has the factory colour.
    for (const Ref<Zolt_VehicleUpgrade_Paint1> glass :
         Owner().GetAllInChildren<Zolt_VehicleUpgrade_Paint1>(Include::Inactive)) {
        // Glass without a material has no colour to go back to, and is skipped.
        if (glass->paintMaterial) glass->UpdatePaint(glass->paintMaterial->GetColor(glass->id));
    }
}

void Zolt_Customizer::HideAll() {
    // The managers are of four classes, so a generic lambda takes them and a fold over the comma
    // calls them from left to right. The void() gives the empty branch the same type as the call,
    // as the conditional operator requires.
    const auto hide = [](auto... managers) { ((managers ? managers->DisableAll() : void()), ...); };
    hide(SpoilerManager(), SirenManager(), DecalManager(), NeonManager());
}

// Does not undo HideAll for decals and neon: EnableAll gives them their null materials where set,
// so the chosen pictures return only when they are applied or chosen again.
void Zolt_Customizer::ShowAll() {
    const auto show = [](auto... managers) { ((managers ? managers->EnableAll() : void()), ...); };
    show(SpoilerManager(), SirenManager(), DecalManager(), NeonManager());
}

// The key is the name of the car's object, so cars of the same name share one stored loadout. If
// no car is found, the key stays as it is.
void Zolt_Customizer::Reset() {
    if (const Ref<Zolt_CarController> car = Owner().GetInParent<Zolt_CarController>())
        saveFileName = car->Owner().Name();
}

void Zolt_Customizer::Describe(TypeBuilder<Zolt_Customizer>& type) {
    using Self = Zolt_Customizer;
    type.Base<Zolt_Component>()
        .ExecutionOrder(10)
        .Field("saveFileName", &Self::saveFileName)
        .Field("autoInitialize", &Self::autoInitialize)
        .Field("autoLoadLoadout", &Self::autoLoadLoadout)
        .Field("autoSave", &Self::autoSave)
        .Field("initializeMethod", &Self::initializeMethod)
        .Field("loadout", &Self::loadout)
        .Property("PaintManager", &Self::PaintManager)
        .Property("WheelManager", &Self::WheelManager)
        .Property("UpgradeManager", &Self::UpgradeManager)
        .Property("SpoilerManager", &Self::SpoilerManager)
        .Property("SirenManager", &Self::SirenManager)
        .Property("CustomizationManager", &Self::CustomizationManager)
        .Property("DecalManager", &Self::DecalManager)
        .Property("NeonManager", &Self::NeonManager)
        .Method("Save", &Self::Save)
        .Method("Load", &Self::Load)
        .Method("Delete", &Self::Delete);
}
