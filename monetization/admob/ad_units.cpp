/*
 * Runs the life of one network ad: load, show, and for full-screen formats load again after
 * closing. Every new ad gets two sets of handlers, one that logs and one that moves the unit's
 * state. Two flags carry that state between events: whether a load is under way, and whether a
 * show request is waiting for it.
 */
#include "monetization/admob/ad_units.h"

#include <fmt/format.h>

#include "monetization/monetization_log.h"

namespace Quillfen::Monetization::AdMob {
namespace {

/// Where the messages of the three formats differ.
struct Wording {
    std::string subject;
    std::string loaded;
    std::string payer;
};

Wording WordingFor(AdFormat format) {
    if (format == AdFormat::Banner) return {"AdMob Banner Ad", "loaded an ad", "Banner view"};
    const char* subject = format == AdFormat::Rewarded ? "AdMob Rewarded ad" : "AdMob Interstitial ad";
    return {subject, "loaded", subject};
}

void LogEvents(Ad& ad, const Wording& wording) {
    using namespace MonetizationUtility;
    // The message is built now and owned by the handler, since `wording` is a temporary that is
    // gone when the events arrive.
    const auto says = [&](const char* what) { return [message = wording.subject + what] { Log(message); }; };
    const auto fails = [&](const char* what) {
        return [message = wording.subject + what](const std::string& error) { LogError(message + error); };
    };
    // The ad holds this handler, so it is captured by reference; an owning pointer would keep the
    // ad alive through itself.
    ad.onLoaded.Add([&ad, wording] {
        Log(fmt::format("{} {} with response : {}", wording.subject, wording.loaded, ad.ResponseInfo()));
    });
    ad.onPaid.Add([payer = wording.payer](int64_t value, const std::string& currency) {
        Log(fmt::format("{} paid {} {}.", payer, value, currency));
    });
    ad.onImpression.Add(says(" recorded an impression."));
    ad.onClicked.Add(says(" was clicked."));
    ad.onOpened.Add(says(" full screen content opened."));
    ad.onClosed.Add(says(" full screen content closed."));
    ad.onLoadFailed.Add(fails(" failed to load an ad with error : "));
    ad.onFailedToOpen.Add(fails(" failed to open full screen content with error : "));
}

}  // namespace

void AdmobUnit::DestroyAd() {
    // With the loading flag cleared as well, the next Load is not turned away on account of the
    // discarded ad.
    adUnit_.reset();
    isLoading_ = false;
}

void AdmobUnit::Load() {
    if (std::exchange(isLoading_, true)) return;
    adUnit_ = Ads::Network().Load(request_);
    LogEvents(*adUnit_, WordingFor(request_.format));
    Listen(*adUnit_);
}

void AdmobUnit::ShowWhenLoaded() {
    // Without a ready ad the flag is set and Load runs; onLoaded then calls this again, which
    // clears the flag and shows the ad. If a load was already under way, Load returns at once and
    // the flag alone does the work. A failed load leaves it set for the next one.
    showOnLoad_ = !CanShow();
    showOnLoad_ ? Load() : adUnit_->Show();
}

void AdmobUnit::Listen(Ad& ad) {
    ad.onLoadFailed.Add([this] { isLoading_ = false; });
    ad.onLoaded.Add([this] {
        // Must come before ShowWhenLoaded: if the ad cannot be shown after all, the Load called
        // there would otherwise return at once.
        isLoading_ = false;
        if (showOnLoad_) ShowWhenLoaded();
    });
    // Banners neither reload by themselves nor give rewards.
    if (request_.format == AdFormat::Banner) return;
    ad.onClosed.Add([this] { Load(); });
    ad.onFailedToOpen.Add([this] { Load(); });
    ad.onReward.Add([this](const std::string& type, double amount) {
        if (const RewardCallback callback = onReward_) callback(type, amount);  // A copy: it may ask for another ad.
    });
}

}  // namespace Quillfen::Monetization::AdMob
