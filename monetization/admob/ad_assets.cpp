/*
 * Binds each ad asset to the AdMob unit that does its work. An asset holds only settings; calls on
 * it fetch its unit from the registry, which has MakeUnit build one at first use. Rewarded calls
 * to show or load first check that the network is initialized, and are logged and dropped if it is
 * not.
 */
#include "monetization/admob/ad_assets.h"

#include <fmt/format.h>

#include "monetization/admob/admob_manager.h"
#include "monetization/monetization_log.h"

namespace Quillfen::Monetization::AdMob {
namespace {

using IAdmobAdDataExtension::GetPlatformUnitID;

bool NetworkAllows(std::string_view action, Object& asset) {
    if (AdmobManager::IsInitialized()) return true;
    MonetizationUtility::Log(fmt::format("Rewarded Ad can not {} because AdMob is not initialized", action), asset);
    return false;
}

// Enumerators must run without gaps from zero to `last`; adding one beyond it means changing the
// callers below.
template <class Enum>
Enum Checked(Enum value, Enum last) {
    if (value < Enum() || value > last) throw std::invalid_argument("invalid " + TypeOf<Enum>().name);
    return value;
}

}  // namespace

void IAdmobAdData::Describe(TypeBuilder<IAdmobAdData>& type) {
    type.Field("testMode", &IAdmobAdData::testMode)
        .Field("androidUnitID", &IAdmobAdData::androidUnitID)
        .Field("iosUnitID", &IAdmobAdData::iosUnitID);
}

// The Android identifiers are used on every platform; the iOS ones are stored but not read here.
std::string IAdmobAdDataExtension::GetPlatformUnitID(const IAdmobAdData& adData) {
    return adData.IsTestModeActive() ? adData.AndroidTestUnitID() : adData.AndroidUnitID();
}

// A refused request is not kept: the callback is discarded without being called.
void AdmobRewardedAdData::Show(RewardCallback onReward) {
    if (NetworkAllows("show", *this)) AdmobRewardedAdManager::GetUnit(*this).Show(std::move(onReward));
}

void AdmobRewardedAdData::LoadAd() {
    if (NetworkAllows("load", *this)) AdmobRewardedAdManager::GetUnit(*this).LoadAd();
}

// The first call makes the unit, whose constructor starts a load, so asking is enough to get an ad
// under way.
bool AdmobRewardedAdData::IsReady() { return AdmobRewardedAdManager::GetUnit(*this).IsReady(); }

// The identifier is read once, so changing the asset later does not affect a unit already made.
std::unique_ptr<AdmobRewardedAd> AdmobRewardedAdData::MakeUnit() const {
    return std::make_unique<AdmobRewardedAd>(GetPlatformUnitID(*this));
}

std::unique_ptr<AdmobInterstitialAd> AdmobInterstitialAdData::MakeUnit() const {
    return std::make_unique<AdmobInterstitialAd>(GetPlatformUnitID(*this));
}

void AdmobBannerAdData::Describe(TypeBuilder<AdmobBannerAdData>& type) {
    type.Base<IAdmobAdData>().Field("size", &AdmobBannerAdData::size).Field("position", &AdmobBannerAdData::position);
}

// Makes the unit if there is none yet, so a bad stored size or position throws even here.
void AdmobBannerAdData::Hide() { AdmobBannerAdManager::GetUnit(*this).DestroyAd(); }

AdSize AdmobBannerAdData::GetBannerSize() const { return Checked(size, AdSize::Leaderboard); }

AdPosition AdmobBannerAdData::GetBannerPosition() const { return Checked(position, AdPosition::Top); }

std::unique_ptr<AdmobBannerAd> AdmobBannerAdData::MakeUnit() const {
    return std::make_unique<AdmobBannerAd>(GetPlatformUnitID(*this), GetBannerPosition(), GetBannerSize());
}

}  // namespace Quillfen::Monetization::AdMob
