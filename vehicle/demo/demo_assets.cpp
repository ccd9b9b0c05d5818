/*
 * Clears the enter/exit demo scenes, looks up their paths, and describes the fields of the three
 * demo assets to the type system. Clean and GetPaths share no code but walk the same table, which
 * pairs each scene's reference with its path.
 */
#include "vehicle/demo/demo_assets.h"

#include "vehicle/core/car_controller.h"

namespace {

// Holds pointers to members rather than strings, so the table can be constant and each row is
// applied to an object with this->*.
struct SceneEntry {
    std::string Kel_DemoScenes::*reference;
    std::string Kel_DemoScenes::*path;
};

// A new scene needs a row here besides its two fields and their entries in Describe. Without the
// row, Clean and GetPaths would both pass it over.
constexpr SceneEntry kEnterExitScenes[] = {
    {&Kel_DemoScenes::demo_BlankFPS, &Kel_DemoScenes::path_demo_BlankFPS},
    {&Kel_DemoScenes::demo_BlankTPS, &Kel_DemoScenes::path_demo_BlankTPS},
    {&Kel_DemoScenes::demo_CityFPS, &Kel_DemoScenes::path_demo_CityFPS},
    {&Kel_DemoScenes::demo_CityTPS, &Kel_DemoScenes::path_demo_CityTPS},
};

}  // namespace

void Kel_DemoScenes::Clean() {
    // The assignment runs from right to left: the path is emptied first, then the reference takes
    // the same value.
    for (const auto& [reference, path] : kEnterExitScenes) this->*reference = this->*path = "";
}

void Kel_DemoScenes::GetPaths() {
    for (const auto& [reference, path] : kEnterExitScenes) {
        // A scene without a reference is skipped and its path is left alone. If only demo_CityFPS
        // is set, only path_demo_CityFPS is assigned.
        if (!(this->*reference).empty()) this->*path = Kel_GetAssetPath::GetAssetPath(Value::Of(this->*reference));
    }
}

// Each string is the name by which a field is known outside the code, so renaming a member does
// not rename its entry. Any data that uses the old name has to change together with the string.
void Zolt_DemoScenes::Describe(TypeBuilder<Zolt_DemoScenes>& type) {
    using Self = Zolt_DemoScenes;
    type.Static("Instance", &Self::Instance)
        .Field("instanceId", &Self::instanceId)
        .Field("demo_protototype", &Self::demo_protototype)
        .Field("city_AIO", &Self::city_AIO)
        .Field("demo_City", &Self::demo_City)
        .Field("demo_CarSelection", &Self::demo_CarSelection)
        .Field("demo_APIBlank", &Self::demo_APIBlank)
        .Field("demo_BlankMobile", &Self::demo_BlankMobile)
        .Field("demo_Damage", &Self::demo_Damage)
        .Field("demo_Customization", &Self::demo_Customization)
        .Field("demo_OverrideInputs", &Self::demo_OverrideInputs)
        .Field("demo_Transport", &Self::demo_Transport)
        .Field("path_demo_protototype", &Self::path_demo_protototype)
        .Field("path_city_AIO", &Self::path_city_AIO)
        .Field("path_demo_City", &Self::path_demo_City)
        .Field("path_demo_CarSelection", &Self::path_demo_CarSelection)
        .Field("path_demo_APIBlank", &Self::path_demo_APIBlank)
        .Field("path_demo_BlankMobile", &Self::path_demo_BlankMobile)
        .Field("path_demo_Damage", &Self::path_demo_Damage)
        .Field("path_demo_Customization", &Self::path_demo_Customization)
        .Field("path_demo_OverrideInputs", &Self::path_demo_OverrideInputs)
        .Field("path_demo_Transport", &Self::path_demo_Transport);
}

void Kel_DemoScenes::Describe(TypeBuilder<Kel_DemoScenes>& type) {
    using Self = Kel_DemoScenes;
    type.Static("Instance", &Self::Instance)
        .Field("instanceId", &Self::instanceId)
        .Field("demo_BlankFPS", &Self::demo_BlankFPS)
        .Field("demo_BlankTPS", &Self::demo_BlankTPS)
        .Field("demo_CityFPS", &Self::demo_CityFPS)
        .Field("demo_CityTPS", &Self::demo_CityTPS)
        .Field("path_demo_BlankFPS", &Self::path_demo_BlankFPS)
        .Field("path_demo_BlankTPS", &Self::path_demo_BlankTPS)
        .Field("path_demo_CityFPS", &Self::path_demo_CityFPS)
        .Field("path_demo_CityTPS", &Self::path_demo_CityTPS);
}

// The name "vehicles" is also used by DemoVehicleNames in register.cpp, which reads the same list
// as plain names, so the two must change together.
void Zolt_DemoVehicles::Describe(TypeBuilder<Zolt_DemoVehicles>& type) {
    using Self = Zolt_DemoVehicles;
    type.Static("Instance", &Self::Instance).Field("instanceId", &Self::instanceId).Field("vehicles", &Self::vehicles);
}
