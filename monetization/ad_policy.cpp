/*
 * Decides whether a request for an ad leads to one. Static calls go through the singleton instance
 * and do nothing, or answer false, when there is none; only the rewarded Show works without it.
 */
#include "monetization/ad_policy.h"

#include "economy/game_settings.h"
#include "engine/ui/button.h"
#include "monetization/admob/admob_manager.h"

namespace Project {

void RewardedAdManager::Describe(TypeBuilder<RewardedAdManager>& type) {
    type.Field("rewardedAd", &RewardedAdManager::rewardedAd).Static("IsReady", &RewardedAdManager::IsReady);
}

bool RewardedAdManager::IsReady() { return Instance() && Instance()->rewardedAd->IsReady(); }

// The amount passed is 0, so a callback must know by itself what to grant.
void RewardedAdManager::Show(const Quillfen::Monetization::RewardCallback& callback) {
    if (callback) callback("", 0);
}

void InterstitialAdManager::Describe(TypeBuilder<InterstitialAdManager>& type) {
    type.Field("interstitialAd", &InterstitialAdManager::interstitialAd)
        .State("nextShowTime", &InterstitialAdManager::nextShowTime_)
        .State("skippedAd", &InterstitialAdManager::skippedAd_);
}

void InterstitialAdManager::Show() {
    if (Instance()) Instance()->ShowAd();
}

bool InterstitialAdManager::CanShow() { return Instance() && Instance()->interstitialAd->IsReady(); }

// While consent keeps the network from initializing, this goes on waiting and nothing is loaded.
Routine InterstitialAdManager::LoadWhenInitialized() {
    co_await Until(Quillfen::Monetization::AdMob::AdmobManager::IsInitialized);
    interstitialAd->LoadAd();
}

void InterstitialAdManager::ShowAd() {
    const GameSettings& settings = *GameSettings::GetInstance();
    // With a limit of 3 and an interval of 60, an ad shown at 100 blocks requests at 110, 120 and
    // 130; one at 140 finds three skips and passes.
    const bool tooSoon = skippedAd_ < settings.interstitialAdSkipLimit && Time::Now() < nextShowTime_;
    if (!interstitialAd->IsReady() || tooSoon) {
        // A request that fails because no ad is ready counts as a skip too.
        ++skippedAd_;
        return;
    }
    interstitialAd->Show();
    nextShowTime_ = Time::Now() + settings.interstitialAdInterval;
    skippedAd_ = 0;
}

void InterstitialAdButton::OnCreate() { Owner().Get<Button>()->onClick.Add(this, InterstitialAdManager::Show); }

}  // namespace Project
