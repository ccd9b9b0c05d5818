#pragma once

#include "foundation/singletons.h"

class Zolt_CarController;

/// Assets are known by name alone once the game runs, so every path is empty.
namespace Zolt_GetAssetPath {
inline std::string GetAssetPath(const Value& /*asset*/) { return {}; }
}  // namespace Zolt_GetAssetPath
namespace Kel_GetAssetPath = Zolt_GetAssetPath;

/// The scenes that show off the vehicles. Each has a reference, which is the scene's name, and the path to load it by.
class Zolt_DemoScenes final : public Quillfen::Patterns::SingletonSettingsAsset<Zolt_DemoScenes> {
public:
    int instanceId = 0;
    std::string demo_protototype, city_AIO, demo_City, demo_CarSelection, demo_APIBlank, demo_BlankMobile;
    std::string demo_Damage, demo_Customization, demo_OverrideInputs, demo_Transport;
    std::string path_demo_protototype, path_city_AIO, path_demo_City, path_demo_CarSelection, path_demo_APIBlank;
    std::string path_demo_BlankMobile, path_demo_Damage, path_demo_Customization, path_demo_OverrideInputs;
    std::string path_demo_Transport;

    static Ref<Zolt_DemoScenes> Instance() { return GetInstance(); }

    static void Describe(TypeBuilder<Zolt_DemoScenes>& type);
};

/// The same for getting in and out.
class Kel_DemoScenes final : public Quillfen::Patterns::SingletonSettingsAsset<Kel_DemoScenes> {
public:
    int instanceId = 0;
    std::string demo_BlankFPS, demo_BlankTPS, demo_CityFPS, demo_CityTPS;
    std::string path_demo_BlankFPS, path_demo_BlankTPS, path_demo_CityFPS, path_demo_CityTPS;

    static Ref<Kel_DemoScenes> Instance() { return GetInstance(); }

    /// Empties every reference and path.
    void Clean();
    /// Looks up the path of each scene that has a reference.
    void GetPaths();

    static void Describe(TypeBuilder<Kel_DemoScenes>& type);
};

/// The cars that `Zolt_Demo` offers. Loading it builds their templates.
class Zolt_DemoVehicles final : public Quillfen::Patterns::SingletonSettingsAsset<Zolt_DemoVehicles> {
public:
    int instanceId = 0;
    std::vector<Ref<Zolt_CarController>> vehicles;

    static Ref<Zolt_DemoVehicles> Instance() { return GetInstance(); }

    static void Describe(TypeBuilder<Zolt_DemoVehicles>& type);
};
