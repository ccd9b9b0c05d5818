#pragma once

#include <map>

#include "engine/core/per_run.h"
#include "monetization/admob/ad_units.h"

namespace Quillfen::Monetization::AdMob {

using AdmobBannerSize = AdSize;
using AdmobBannerPosition = AdPosition;

/// The network's identifiers for one ad unit.
class IAdmobAdData {
public:
    bool testMode = false;
    std::string androidUnitID;
    std::string iosUnitID;

    virtual ~IAdmobAdData() = default;

    bool IsTestModeActive() const { return testMode; }
    const std::string& AndroidUnitID() const { return androidUnitID; }
    const std::string& IOSUnitID() const { return iosUnitID; }
    /// The network's published sample units.
    virtual std::string AndroidTestUnitID() const = 0;
    virtual std::string IOSTestUnitID() const = 0;

    static void Describe(TypeBuilder<IAdmobAdData>& type);
};

namespace IAdmobAdDataExtension {
std::string GetPlatformUnitID(const IAdmobAdData& adData);
}

/// Showing and loading wait for the network to be initialized; asking for readiness does not.
class AdmobRewardedAdData final : public RewardedAdData, public IAdmobAdData {
public:
    void Show(RewardCallback onReward) override;
    void LoadAd() override;
    bool IsReady() override;

    std::string AndroidTestUnitID() const override { return "ca-app-pub-3940256099942544/5224354917"; }
    std::string IOSTestUnitID() const override { return "ca-app-pub-3940256099942544/1712485313"; }
    std::unique_ptr<AdmobRewardedAd> MakeUnit() const;
};

/// The game shows no interstitials: this asset never loads one.
class AdmobInterstitialAdData final : public InterstitialAdData, public IAdmobAdData {
public:
    void Show() override {}
    void LoadAd() override {}
    bool IsReady() override { return false; }

    std::string AndroidTestUnitID() const override { return "ca-app-pub-3940256099942544/1033173712"; }
    std::string IOSTestUnitID() const override { return "ca-app-pub-3940256099942544/4411468910"; }
    std::unique_ptr<AdmobInterstitialAd> MakeUnit() const;
};

/// The game shows no banners either.
class AdmobBannerAdData final : public BannerAdData, public IAdmobAdData {
public:
    AdmobBannerSize size = AdmobBannerSize::Banner;
    AdmobBannerPosition position = AdmobBannerPosition::Bottom;

    void Show() override {}
    void LoadAd() override {}
    void Hide() override;

    /// These throw for a stored number that is no enumerator.
    AdSize GetBannerSize() const;
    AdPosition GetBannerPosition() const;

    std::string AndroidTestUnitID() const override { return "ca-app-pub-3940256099942544/6300978111"; }
    std::string IOSTestUnitID() const override { return "ca-app-pub-3940256099942544/2934735716"; }
    std::unique_ptr<AdmobBannerAd> MakeUnit() const;

    static void Describe(TypeBuilder<AdmobBannerAdData>& type);
};

/// Gives each asset its one unit, made on first use and kept for the run.
template <class Data, class Unit>
class AdmobUnitRegistry {
public:
    static void Initialize() { units_->clear(); }

    static Unit& GetUnit(const Data& data) {
        std::unique_ptr<Unit>& unit = (*units_)[&data];
        if (!unit) unit = data.MakeUnit();
        return *unit;
    }

private:
    static inline PerRun<std::map<const Data*, std::unique_ptr<Unit>>> units_;
};

using AdmobBannerAdManager = AdmobUnitRegistry<AdmobBannerAdData, AdmobBannerAd>;
using AdmobInterstitialAdManager = AdmobUnitRegistry<AdmobInterstitialAdData, AdmobInterstitialAd>;
using AdmobRewardedAdManager = AdmobUnitRegistry<AdmobRewardedAdData, AdmobRewardedAd>;

}  // namespace Quillfen::Monetization::AdMob
