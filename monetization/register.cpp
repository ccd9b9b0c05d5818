/*
 * Registers the ad components, their assets and the startup hooks that prepare a run. Scenes and
 * code find the assets by the names given here, so a name must change in both places.
 * AdReadinessEvent is not listed, being only a base whose fields the derived types describe.
 */
#include "monetization/register.h"

#include "engine/ads/local_ad_provider.h"
#include "engine/scene/registry.h"
#include "monetization/ad_events.h"
#include "monetization/ad_policy.h"
#include "monetization/admob/ad_assets.h"
#include "monetization/admob/admob_manager.h"
#include "monetization/consent_form.h"
#include "monetization/monetization_log.h"

using namespace Quillfen::Monetization;
using namespace Quillfen::Monetization::AdMob;

void RegisterMonetization(Registry& registry) {
    registry.AddTypes<BannerAdEvent, InterstitialAdEvent, RewardedAdEvent, AdmobManager, AdmobGDPRConsentFormButton,
                      AttPermissionRequest, ConsentForm, Project::RewardedAdManager, Project::InterstitialAdManager,
                      Project::InterstitialAdButton>();

    // ConsentForm loads the settings by this same name.
    registry.AddAsset<LocalAdSettings>("LocalAds");
    registry.AddAsset<MonetizationData>("MonetizationData");
    registry.AddAsset<AdmobBannerAdData>("ads/banner");
    registry.AddAsset<AdmobInterstitialAdData>("ads/interstitial");
    registry.AddAsset<AdmobRewardedAdData>("ads/rewarded");

    // Drops the units of an earlier run. Each registry type has its own map, so each needs its own
    // hook.
    registry.AddStartupHook(StartupPhase::EngineLoad, AdmobBannerAdManager::Initialize);
    registry.AddStartupHook(StartupPhase::EngineLoad, AdmobInterstitialAdManager::Initialize);
    registry.AddStartupHook(StartupPhase::EngineLoad, AdmobRewardedAdManager::Initialize);
    registry.AddStartupHook(StartupPhase::AfterFirstScene, ATTPermissionRequestManager::Initialize);
}
