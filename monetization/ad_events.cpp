/*
 * Connects scene data to ad assets: described methods call the asset, and scene events report
 * back. Readiness is polled every frame, not pushed by the asset, and the reward arrives through a
 * callback that may run long after Show has returned.
 */
#include "monetization/ad_events.h"

namespace Quillfen::Monetization {

void BannerAdEvent::Describe(TypeBuilder<BannerAdEvent>& type) {
    type.Field("bannerAd", &BannerAdEvent::bannerAd)
        .Method("Show", &BannerAdEvent::Show)
        .Method("Hide", &BannerAdEvent::Hide);
}

void BannerAdEvent::OnCreate() {
    if (bannerAd) bannerAd->LoadAd();
}

void BannerAdEvent::Show() {
    if (bannerAd) bannerAd->Show();
}

void BannerAdEvent::Hide() {
    if (bannerAd) bannerAd->Hide();
}

void AdReadinessEvent::Describe(TypeBuilder<AdReadinessEvent>& type) {
    type.Field("onReady", &AdReadinessEvent::onReady)
        .Field("onNotReady", &AdReadinessEvent::onNotReady)
        .State("isReady", &AdReadinessEvent::isReady_);
}

void AdReadinessEvent::OnFrame() {
    // Watch stores the opposite of the readiness it found, so if nothing has changed by the first
    // frame the values differ and the starting state is raised. Without an asset there is no query
    // and no event.
    if (!query_ || query_() == isReady_) return;
    isReady_ = !isReady_;
    (isReady_ ? onReady : onNotReady).Raise();
}

void InterstitialAdEvent::Describe(TypeBuilder<InterstitialAdEvent>& type) {
    type.Base<AdReadinessEvent>()
        .Field("interstitialAd", &InterstitialAdEvent::interstitialAd)
        .Method("Show", &InterstitialAdEvent::Show);
}

void InterstitialAdEvent::Show() {
    if (interstitialAd) interstitialAd->Show();
}

void RewardedAdEvent::Describe(TypeBuilder<RewardedAdEvent>& type) {
    type.Base<AdReadinessEvent>()
        .Field("rewardedAd", &RewardedAdEvent::rewardedAd)
        .Field("onReward", &RewardedAdEvent::onReward)
        .Method("Show", &RewardedAdEvent::Show);
}

void RewardedAdEvent::Show() {
    if (!rewardedAd) return;
    // The reward's type and amount are dropped; listeners learn only that it was earned.
    rewardedAd->Show([self = Ref(this)](const std::string&, double) {
        if (self) self->onReward.Raise();  // The ad may outlast the scene.
    });
}

}  // namespace Quillfen::Monetization
