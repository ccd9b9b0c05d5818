#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "monetization/ad_data.h"

/// Components through which scene data drives an ad asset. Without an asset they do nothing.
namespace Quillfen::Monetization {

class BannerAdEvent final : public Component {
public:
    Ref<BannerAdData> bannerAd;

    void Show();
    void Hide();

    static void Describe(TypeBuilder<BannerAdEvent>& type);

private:
    void OnCreate() override;
};

/// Loads a full-screen ad, and reports its readiness: first as it was at creation, then at every change.
class AdReadinessEvent : public Component {
public:
    SceneEvent<> onReady;
    SceneEvent<> onNotReady;

    static void Describe(TypeBuilder<AdReadinessEvent>& type);

protected:
    template <class Data>
    void Watch(Ref<Data> ad) {
        if (!ad) return;
        query_ = [ad] { return ad->IsReady(); };
        isReady_ = !ad->IsReady();
        ad->LoadAd();
    }

private:
    void OnFrame() override;

    std::function<bool()> query_;
    bool isReady_ = false;
};

class InterstitialAdEvent final : public AdReadinessEvent {
public:
    Ref<InterstitialAdData> interstitialAd;

    void Show();

    static void Describe(TypeBuilder<InterstitialAdEvent>& type);

private:
    void OnCreate() override { Watch(interstitialAd); }
};

class RewardedAdEvent final : public AdReadinessEvent {
public:
    Ref<RewardedAdData> rewardedAd;
    SceneEvent<> onReward;

    void Show();

    static void Describe(TypeBuilder<RewardedAdEvent>& type);

private:
    void OnCreate() override { Watch(rewardedAd); }
};

}  // namespace Quillfen::Monetization
