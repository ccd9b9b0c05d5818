#include "content/places/scene_services.h"

#include "content/cars/follow_camera.h"
#include "content/hud/hud.h"
#include "engine/weather/weather_system.h"
#include "game/weather/weather_save_load.h"
#include "monetization/ad_policy.h"
#include "monetization/admob/ad_assets.h"
#include "monetization/admob/admob_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/input/input_manager.h"

namespace {

void AddAdServices(SceneObject& scene) {
    using namespace Quillfen::Monetization::AdMob;
    SceneObject& network = scene.AddChild("Ad Network");  // The first scene's stays for the run; later ones go at once.
    network.Add<AdmobManager>();
    network.Add<AttPermissionRequest>();

    SceneObject& policy = scene.AddChild("Ad Policy");
    policy.Add<Project::RewardedAdManager>().rewardedAd = Resources::Load<AdmobRewardedAdData>("ads/rewarded");
    policy.Add<Project::InterstitialAdManager>().interstitialAd =
        Resources::Load<AdmobInterstitialAdData>("ads/interstitial");
}

}  // namespace

void AddSceneServices(SceneObject& scene) {
    AddAdServices(scene);
    // Made on first use, it would miss a command given as the player gets in.
    scene.AddChild("Zolt_InputManager").Add<Zolt_InputManager>();
    Zolt_Settings::Instance()->skidmarksManager->Copy(scene);
    AddVehicleCamera(scene);
    BuildHud(scene);
}

void AddWeather(SceneObject& scene) {
    SceneObject& weather = scene.AddChild("Weather");
    weather.Add<WeatherSystem>();
    weather.Add<NimbrelSaveLoaod>();
}
