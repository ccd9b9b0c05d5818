/*
 * Ties the settings dropdowns to what they change. A pick runs a static method that applies the
 * option and, for gearbox, touch control style and quality, also writes it to the Store under its
 * own key. Their Init methods read the keys back at startup, and the gearbox choice is applied
 * again whenever the player changes vehicle. On enable the menus set their dropdown without
 * notifying, so that showing a value does not count as choosing it.
 */
#include "vehicle/touch/settings_menu.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/quality.h"
#include "engine/storage/store.h"
#include "vehicle/core/events.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/drivetrain/gearbox.h"

namespace {

constexpr std::string_view kGearboxKey = "gearbox";
constexpr std::string_view kControllerKey = "mobile_controller";
constexpr std::string_view kQualityKey = "quality";
constexpr int kNoQuality = -1;

using enum Zolt_Gearbox::TransmissionType;
// A dropdown index is a position in this array, so 1 means Automatic_DNRP. The Store keeps the
// same index, so a new order would change what saved choices mean.
constexpr std::array kGearboxOptions{Automatic, Automatic_DNRP, Manual};

Ref<Zolt_Gearbox> PlayerGearbox() {
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    return car ? car->Gearbox() : nullptr;
}

void Show(Ref<Dropdown> dropdown, int index) {
    if (dropdown) dropdown->SetValueWithoutNotify(index);
}

// Refuses kNoQuality as well as a stored level past the end of the list: with three levels, only 0
// to 2 pass.
bool IsQualityLevel(int level) { return level >= 0 && level < std::ssize(Quality::Levels()); }

}  // namespace

int Zolt_UI_SetGearbox::Gearbox() { return Store::GetInt(kGearboxKey); }

void Zolt_UI_SetGearbox::Init() {
    // The handler is static, so the choice reaches later cars even when no menu exists. The direct
    // call after it serves a car that is already there.
    Zolt_Events::OnVehicleChangedToVehicle->Add(UpdateVehicle);
    UpdateVehicle();
}

void Zolt_UI_SetGearbox::SetGearbox(int index) {
    const Ref<Zolt_Gearbox> gearbox = PlayerGearbox();
    if (gearbox && index >= 0 && index < std::ssize(kGearboxOptions))
        gearbox->transmissionType = kGearboxOptions[index];
}

void Zolt_UI_SetGearbox::GetGearbox(int index) {
    // Stored with or without a car. On foot SetGearbox changes nothing, and the next change of
    // vehicle picks the value up from here.
    Store::SetInt(kGearboxKey, index);
    SetGearbox(index);
}

void Zolt_UI_SetGearbox::OnCreate() {
    Zolt_Events::OnVehicleChangedToVehicle->Add(this, &Zolt_UI_SetGearbox::UpdateDropdown);
}

void Zolt_UI_SetGearbox::UpdateDropdown() {
    int index = Gearbox();  // On foot: what the next car will get.
    if (const Ref<Zolt_Gearbox> gearbox = PlayerGearbox()) {
        index =
            static_cast<int>(std::ranges::find(kGearboxOptions, gearbox->transmissionType) - kGearboxOptions.begin());
    }
    Show(Owner().Get<Dropdown>(), index);
}

void Zolt_UI_SetGearbox::Describe(TypeBuilder<Zolt_UI_SetGearbox>& type) {
    type.Static("Gearbox", Gearbox).Method("GetGearbox", GetGearbox);
}

int Zolt_UI_SetMobileController::MobileController() { return Store::GetInt(kControllerKey); }

void Zolt_UI_SetMobileController::StaticSetMobileController(int index) {
    using Mode = Zolt_Settings::MobileController;
    // Joystick is taken as the last mode, so a mode added after it would be refused here.
    if (index >= 0 && index <= static_cast<int>(Mode::Joystick)) Zolt::SetMobileController(static_cast<Mode>(index));
}

void Zolt_UI_SetMobileController::SetMobileController(int index) {
    Store::SetInt(kControllerKey, index);
    StaticSetMobileController(index);
}

void Zolt_UI_SetMobileController::OnEnable() {
    Show(Owner().Get<Dropdown>(), static_cast<int>(ZoltSettings()->mobileController));
}

void Zolt_UI_SetMobileController::Describe(TypeBuilder<Zolt_UI_SetMobileController>& type) {
    type.Static("MobileController", MobileController).Method("SetMobileController", SetMobileController);
}

int Zolt_UI_SetQuality::Quality() { return Store::GetInt(kQualityKey, kNoQuality); }

void Zolt_UI_SetQuality::Init() {
    // Without a stored choice, the level in force becomes the stored one.
    if (Quality() == kNoQuality) Store::SetInt(kQualityKey, ::Quality::Level());
    if (IsQualityLevel(Quality())) ::Quality::SetLevel(Quality());
}

void Zolt_UI_SetQuality::SetQualityLevel(Ref<Dropdown> source) {
    Store::SetInt(kQualityKey, source->Value());
    ::Quality::SetLevel(source->Value());
}

void Zolt_UI_SetQuality::OnEnable() {
    if (!dropdown) dropdown = Owner().Get<Dropdown>();
    // A stored level that the list lacks gives way to the one in force.
    Show(dropdown, IsQualityLevel(Quality()) ? Quality() : ::Quality::Level());
}

void Zolt_UI_SetQuality::Describe(TypeBuilder<Zolt_UI_SetQuality>& type) {
    type.Field("dropdown", &Zolt_UI_SetQuality::dropdown)
        .Static("Quality", Quality)
        .Method("SetQualityLevel", SetQualityLevel);
}

// Option 1 pauses the listener and the others let it sound; OnEnable maps the state back the same
// way.
void Zolt_UI_SetAudio::SetAudio(Ref<Dropdown> source) { AudioListener::SetPaused(source->Value() == 1); }

void Zolt_UI_SetAudio::OnEnable() {
    if (!dropdown) dropdown = Owner().Get<Dropdown>();
    Show(dropdown, AudioListener::Paused() ? 1 : 0);
}

void Zolt_UI_SetAudio::Describe(TypeBuilder<Zolt_UI_SetAudio>& type) {
    type.Field("dropdown", &Zolt_UI_SetAudio::dropdown).Method("SetAudio", SetAudio);
}

void Zolt_UI_SetBehaviorType::OnEnable() {
    // Without an override the menu shows option 0, whatever index the settings hold.
    Show(Owner().Get<Dropdown>(), ZoltSettings()->overrideBehavior ? ZoltSettings()->behaviorSelectedIndex : 0);
}

void Zolt_UI_SetBehaviorType::Describe(TypeBuilder<Zolt_UI_SetBehaviorType>& type) {
    type.Method("SetBehaviorType", Zolt::SetBehavior);
}
