#pragma once

#include "engine/scene/resources.h"

/// The kinds of ad, as the game refers to them without knowing the network.
namespace Quillfen::Monetization {

using RewardCallback = std::function<void(const std::string& type, double amount)>;

class IAdUnit {
public:
    virtual ~IAdUnit() = default;
    virtual void LoadAd() = 0;
};

class IBannerAd : public IAdUnit {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IInterstitialAd : public IAdUnit {
public:
    virtual void Show() = 0;
    virtual bool IsReady() = 0;
};

class IRewardedAd : public IAdUnit {
public:
    virtual void Show(RewardCallback onReward) = 0;
    virtual bool IsReady() = 0;
};

// One asset stands for one of the network's ad units.
class BannerAdData : public Asset, public IBannerAd {};
class InterstitialAdData : public Asset, public IInterstitialAd {};
class RewardedAdData : public Asset, public IRewardedAd {};

}  // namespace Quillfen::Monetization
