/*
 * Turns a click on a menu entry into the loading of a scene. OnClick has PathOf translate the
 * entry's demoScene into a path and passes that to the Zolt_DemoAIO menu, which loads it and
 * adjusts itself.
 */
#include "vehicle/demo/scene_selector.h"

#include "vehicle/demo/demo_aio.h"
#include "vehicle/demo/demo_assets.h"

namespace {

/// Empty for the scenes of add-ons that the game lacks.
std::optional<std::string> PathOf(Zolt_UI_SceneSelector::DemoScene scene) {
    using enum Zolt_UI_SceneSelector::DemoScene;
    switch (scene) {
        case AIO: return Zolt_DemoScenes::Instance()->path_city_AIO;
        case City: return Zolt_DemoScenes::Instance()->path_demo_City;
        case CitySelectVehicle: return Zolt_DemoScenes::Instance()->path_demo_CarSelection;
        case Damage: return Zolt_DemoScenes::Instance()->path_demo_Damage;
        case Transport: return Zolt_DemoScenes::Instance()->path_demo_Transport;
        // The names differ here: Blank leads to the scene kept as BlankMobile.
        case Blank: return Zolt_DemoScenes::Instance()->path_demo_BlankMobile;
        case BlankAPI: return Zolt_DemoScenes::Instance()->path_demo_APIBlank;
        case BlankCustomization: return Zolt_DemoScenes::Instance()->path_demo_Customization;
        case BlankOverrideInputs: return Zolt_DemoScenes::Instance()->path_demo_OverrideInputs;
        // The four enter/exit scenes come from a settings asset of their own.
        case CityEnterExitFPS: return Kel_DemoScenes::Instance()->path_demo_CityFPS;
        case CityEnterExitTPS: return Kel_DemoScenes::Instance()->path_demo_CityTPS;
        case BlankEnterExitFPS: return Kel_DemoScenes::Instance()->path_demo_BlankFPS;
        case BlankEnterExitTPS: return Kel_DemoScenes::Instance()->path_demo_BlankTPS;
        // PhotonLobby, PhotonCity, CityTraffic and Mirror end up here. So would a new enumerator
        // without a case, and its entry would then do nothing when clicked.
        default: return std::nullopt;
    }
}

}  // namespace

void Zolt_UI_SceneSelector::OnClick() {
    const Ref<Zolt_DemoAIO> menu = Zolt_DemoAIO::Instance();
    // The menu is missing when the run began in another scene, and the click is then ignored.
    if (const auto path = PathOf(demoScene); path && menu) menu->LoadScene(*path);
}

void Zolt_UI_SceneSelector::Describe(TypeBuilder<Zolt_UI_SceneSelector>& type) {
    using Self = Zolt_UI_SceneSelector;
    type.Field("demoScene", &Self::demoScene).Field("sceneIndex", &Self::sceneIndex).Method("OnClick", &Self::OnClick);
}
