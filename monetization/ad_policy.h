#pragma once

#include "foundation/singletons.h"
#include "monetization/ad_data.h"

namespace Project {

/// The one entry point of the game's rewarded actions.
class RewardedAdManager final : public Quillfen::Patterns::SingletonComponent<RewardedAdManager> {
public:
    Ref<Quillfen::Monetization::RewardedAdData> rewardedAd;

    /// The first call of a run starts loading the ad.
    static bool IsReady();
    /// Grants the reward at once, ready or not, and shows no ad.
    static void Show(const Quillfen::Monetization::RewardCallback& callback);

    static void Describe(TypeBuilder<RewardedAdManager>& type);
};

/// Shows an interstitial only when the interval since the last has passed, or enough requests have been skipped.
class InterstitialAdManager final : public Quillfen::Patterns::SingletonComponent<InterstitialAdManager> {
public:
    Ref<Quillfen::Monetization::InterstitialAdData> interstitialAd;

    static void Show();
    static bool CanShow();

    static void Describe(TypeBuilder<InterstitialAdManager>& type);

private:
    void OnStart() override { StartRoutine(LoadWhenInitialized()); }

    Routine LoadWhenInitialized();
    void ShowAd();

    double nextShowTime_ = 0;
    int skippedAd_ = 0;
};

/// Asks for an interstitial at every click of the button on its object.
class InterstitialAdButton final : public Component {
    void OnCreate() override;
};

}  // namespace Project
