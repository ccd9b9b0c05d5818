#pragma once

#include "engine/ads/ads.h"
#include "monetization/ad_data.h"

namespace Quillfen::Monetization::AdMob {

/// Owns one of the network's ads at a time and logs all that it reports. A request to show an ad that is not loaded
/// yet is kept until one is. A failed load is not retried.
class AdmobUnit {
public:
    virtual ~AdmobUnit() = default;
    AdmobUnit(const AdmobUnit&) = delete;
    AdmobUnit& operator=(const AdmobUnit&) = delete;

    void DestroyAd();

protected:
    explicit AdmobUnit(AdRequest request) : request_(std::move(request)) {}

    /// Discards an ad that was loaded and not shown. Nothing happens while a load is under way.
    void Load();
    void ShowWhenLoaded();
    bool CanShow() const { return adUnit_ && adUnit_->CanShow(); }

    RewardCallback onReward_;

private:
    void Listen(Ad& ad);

    AdRequest request_;
    std::shared_ptr<Ad> adUnit_;
    bool isLoading_ = false;
    bool showOnLoad_ = false;
};

/// The two full-screen kinds start loading when they are made, and again whenever an ad has closed.
class AdmobRewardedAd final : public AdmobUnit, public IRewardedAd {
public:
    explicit AdmobRewardedAd(std::string unitID) : AdmobUnit({AdFormat::Rewarded, std::move(unitID)}) { Load(); }

    void LoadAd() override { Load(); }
    bool IsReady() override { return CanShow(); }
    /// Only the latest callback is rewarded.
    void Show(RewardCallback onReward) override {
        onReward_ = std::move(onReward);
        ShowWhenLoaded();
    }
};

class AdmobInterstitialAd final : public AdmobUnit, public IInterstitialAd {
public:
    explicit AdmobInterstitialAd(std::string unitID) : AdmobUnit({AdFormat::Interstitial, std::move(unitID)}) {
        Load();
    }

    void LoadAd() override { Load(); }
    bool IsReady() override { return CanShow(); }
    void Show() override { ShowWhenLoaded(); }
};

class AdmobBannerAd final : public AdmobUnit, public IBannerAd {
public:
    AdmobBannerAd(std::string unitID, AdPosition position, AdSize size)
        : AdmobUnit({AdFormat::Banner, std::move(unitID), size, position}) {}

    void LoadAd() override { Load(); }
    void Show() override { ShowWhenLoaded(); }
    void Hide() override { DestroyAd(); }
};

}  // namespace Quillfen::Monetization::AdMob
