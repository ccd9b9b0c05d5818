/*
 * Plays the ad assets, units, managers and event components against the local ad provider on
 * simulated time. The fixture starts a run for a test, with logging switched on, and collects the
 * unit ID of each request that the provider announces. A test then spawns components, lets frames
 * pass with RunFor and compares requests, callbacks and log lines. TakeLog also removes what it
 * returns, so a check sees only the lines since the last one.
 */
#include "engine/ads/local_ad_provider.h"
#include "engine/storage/store.h"
#include "engine/ui/button.h"
#include "monetization/ad_events.h"
#include "monetization/ad_policy.h"
#include "monetization/admob/ad_assets.h"
#include "monetization/admob/admob_manager.h"
#include "monetization/monetization_log.h"
#include "monetization/register.h"
#include "tests/support/engine_test.h"

using namespace Quillfen::Monetization;
using namespace Quillfen::Monetization::AdMob;
using Project::InterstitialAdManager;
using Project::RewardedAdManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class AdsTest : public EngineTest {
protected:
    AdsTest() { StartRun(); }
    // The body runs before the members are destroyed, so the run still has its save directory and
    // request list while it quits.
    ~AdsTest() override { Quit(); }

    // A test may call this again for a further run. That run opens the same save directory and
    // adds to the same request list; handler and settings come after Restart so that they apply to
    // the new run.
    void StartRun(bool consentRequired = false) {
        Registry registry;
        RegisterMonetization(registry);
        Restart(registry, [this] { Store::Open(save_.Path()); });
        MonetizationData::GetInstance()->EnableLogs = true;
        Resources::Load<LocalAdSettings>("LocalAds")->consentRequired = consentRequired;
        Provider().onAdRequest.Add([this](const AdRequest& request) { requests_.push_back(request.unitId); });
    }

    // ASSERT_TRUE leaves only this function, so a test goes on after a failure here. Taking the
    // info log drops the start-up lines; errors stay for the test to take.
    void InitializeNetwork() {
        Spawn<AdmobManager>();
        RunFor(1);
        ASSERT_TRUE(AdmobManager::IsInitialized());
        TakeLog(LogLevel::Info);
    }

    Ref<Button> SpawnPrivacyButton() {
        const auto configure = [](AdmobGDPRConsentFormButton& self) {
            // The wrapper is the object that carries both the component and the button, so its
            // active state tells whether the button is offered.
            self.buttonWrapper = self.Owner().Add<Button>().Owner();
        };
        return Spawn<AdmobGDPRConsentFormButton>(configure).Owner().Get<Button>();
    }

    static LocalAdProvider& Provider() { return LocalAdProvider::Get(); }
    static AdmobRewardedAdData& Rewarded() { return *Resources::Load<AdmobRewardedAdData>("ads/rewarded"); }

    TemporaryDirectory save_;
    std::vector<std::string> requests_;
};

TEST_F(AdsTest, OnlyTheReadinessQueryReachesTheNetworkBeforeItIsInitialized) {
    Rewarded().Show(nullptr);
    Rewarded().LoadAd();
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre(StartsWith("monetization: Rewarded Ad can not show because AdMob is not initialized"),
                            StartsWith("monetization: Rewarded Ad can not load because AdMob is not initialized")));
    EXPECT_FALSE(RewardedAdManager::IsReady()) << "there is no manager";
    EXPECT_THAT(requests_, IsEmpty());

    Spawn<RewardedAdManager>().rewardedAd = Rewarded();
    // The answer is still no, but asking starts the load: a second later an ad is ready, from the
    // one request checked below.
    EXPECT_FALSE(RewardedAdManager::IsReady());
    RunFor(1);
    int rewards = 0;
    // Without the network the reward comes at once, with an empty type and an amount of 0; the
    // counter rises only if both hold.
    RewardedAdManager::Show([&](const std::string& type, double amount) { rewards += type.empty() && amount == 0; });
    RewardedAdManager::Show(nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(RewardedAdManager::IsReady()) << "the reward uses up no ad";
    EXPECT_THAT(requests_, ElementsAre("ca-app-pub-3940256099942544/5224354917"));
}

TEST_F(AdsTest, AShowWaitsForItsAdRewardsTheLatestCallerAndReloads) {
    InitializeNetwork();
    Rewarded().testMode = false;
    Rewarded().androidUnitID = "real";
    int rewards = 0;
    // The second call replaces the first one's callback, and the two share one ad. Of the two
    // requests, one serves this show and the other is the reload after it closes.
    Rewarded().Show([](const std::string&, double) { ADD_FAILURE(); });
    Rewarded().Show([&](const std::string&, double) { ++rewards; });
    RunFor(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(requests_, ElementsAre("real", "real"));
    const std::string subject = "monetization: AdMob Rewarded ad ";
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre(subject + "loaded with response : local", subject + "full screen content opened.",
                            subject + "recorded an impression.", subject + "paid 0 USD.",
                            subject + "full screen content closed.", subject + "loaded with response : local"));
}

TEST_F(AdsTest, AFailedLoadKeepsThePendingShowAndAFailedShowLoadsAnother) {
    Provider().faults = {.load = "no fill", .show = "no window"};
    AdmobInterstitialAd unit("unit");
    unit.Show();
    RunFor(2);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("monetization: AdMob Interstitial ad failed to load an ad with error : no fill"));
    EXPECT_THAT(requests_, SizeIs(1));

    // The show fault stays set. Only LoadAd is called from here on, so the next error must come
    // from the Show left pending by the failed load.
    Provider().faults.load.reset();
    unit.LoadAd();
    RunFor(2);
    EXPECT_THAT(
        TakeLog(LogLevel::Error),
        ElementsAre("monetization: AdMob Interstitial ad failed to open full screen content with error : no window"));
    EXPECT_TRUE(unit.IsReady());

    MonetizationData::GetInstance()->EnableLogs = false;
    unit.Show();
    RunFor(2);
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
}

TEST_F(AdsTest, TheBannerAssetLoadsNothingAndHidingAUnitAbandonsItsLoad) {
    InitializeNetwork();
    AdmobBannerAdData& data = *Resources::Load<AdmobBannerAdData>("ads/banner");
    data.size = static_cast<AdSize>(9);
    EXPECT_THROW(data.Hide(), std::invalid_argument);
    data.size = AdSize::Leaderboard;
    BannerAdEvent& event = Spawn<BannerAdEvent>([&](BannerAdEvent& self) { self.bannerAd = data; });
    event.Show();
    event.Hide();
    EXPECT_THAT(requests_, IsEmpty());

    AdmobBannerAd& unit = AdmobBannerAdManager::GetUnit(data);
    // No frame runs between these two calls, so Hide drops the load before it can log anything. A
    // later LoadAd is not held back by that.
    unit.Show();
    unit.Hide();
    RunFor(1);
    EXPECT_THAT(TakeLog(LogLevel::Info), IsEmpty());
    unit.LoadAd();
    RunFor(1);
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("monetization: AdMob Banner Ad loaded an ad with response : local",
                                                     "monetization: AdMob Banner Ad recorded an impression."));
}

TEST_F(AdsTest, AnEventComponentReportsEachChangeOfReadinessAndEachReward) {
    InitializeNetwork();
    std::string events;
    RewardedAdEvent& event = Spawn<RewardedAdEvent>([](RewardedAdEvent& self) { self.rewardedAd = Rewarded(); });
    event.onReady.Add([&] { events += "ready "; });
    event.onNotReady.Add([&] { events += "not "; });
    event.onReward.Add([&] { events += "reward "; });
    RunFor(2);
    event.Show();
    RunFor(2);
    // In order: no ad at first, the first ad loaded, that ad used by the show, its reward, and the
    // reload.
    EXPECT_EQ(events, "not ready not reward ready ");
}

TEST_F(AdsTest, AnInterstitialEventReportsItsNeverReadyAssetOnceAndShowsNothing) {
    InitializeNetwork();
    std::string events;
    const auto configure = [](InterstitialAdEvent& self) {
        self.interstitialAd = Resources::Load<AdmobInterstitialAdData>("ads/interstitial");
    };
    InterstitialAdEvent& event = Spawn<InterstitialAdEvent>(configure);
    event.onReady.Add([&] { events += "ready "; });
    event.onNotReady.Add([&] { events += "not "; });
    RunFor(1);
    // A Show and another second of frames add no second report, because only a change of readiness
    // is reported.
    event.Show();
    RunFor(1);
    EXPECT_EQ(events, "not ");
    EXPECT_THAT(requests_, IsEmpty());
}

TEST_F(AdsTest, AMissingConsentHoldsTheNetworkBackUntilTheFormIsAccepted) {
    StartRun(true);
    std::vector<bool> underAge;
    Provider().onConsentRequest.Add(
        [&](const ConsentRequest& request) { underAge.push_back(request.underAgeOfConsent); });
    Spawn<AdmobManager>().forUnderAgeOfConsent = true;
    Spawn<AdmobManager>();
    EXPECT_FALSE(SpawnPrivacyButton()->Owner().ActiveSelf()) << "the requirement is not known yet";
    RunFor(1);
    EXPECT_THAT(underAge, ElementsAre(true));
    EXPECT_TRUE(AdmobManager::IsInitialized()) << "an unknown status allows ads";
    EXPECT_TRUE(Provider().IsFormOpen());

    StartRun(true);
    Spawn<AdmobManager>();
    RunFor(1);
    Provider().AnswerForm(false);
    RunFor(1);
    EXPECT_FALSE(AdmobManager::IsInitialized());
    // The refusal has kept the network down. The click brings the form back, and accepting it
    // initializes the network within the same run.
    SpawnPrivacyButton()->onClick.Raise();
    Provider().AnswerForm(true);
    RunFor(1);
    EXPECT_TRUE(AdmobManager::IsInitialized());
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("monetization: AdMob Initialized"));

    StartRun(true);
    Provider().faults.consentUpdate = "offline";
    // A failed consent update does not hold the network back, which this call asserts. It takes
    // only info lines, so the error is still there to check.
    InitializeNetwork();
    EXPECT_FALSE(Provider().IsFormOpen());
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("monetization: offline"));
}

TEST_F(AdsTest, InterstitialsWaitForTheIntervalOrTheSkipLimit) {
    // Needs no network and is ready at any time, so the manager's timing alone decides what is
    // shown.
    struct AlwaysReady final : InterstitialAdData {
        std::vector<long> shownAt;
        int loads = 0;

        void Show() override { shownAt.push_back(std::lround(Time::Now())); }
        void LoadAd() override { ++loads; }
        bool IsReady() override { return true; }
    } ad;
    InterstitialAdManager::Show();
    Spawn<InterstitialAdManager>().interstitialAd = ad;
    SceneObject& button =
        Spawn<Project::InterstitialAdButton>([](auto& self) { self.Owner().template Add<Button>(); }).Owner();
    // After the show at 0, the clicks at 5, 6 and 7 are skipped, and the fourth, at 8, is shown
    // because of the skip limit. The click at 22 comes 14 s after that show and is skipped; at 24,
    // after 16 s, the interval lets one through.
    for (const double time : {0, 5, 6, 7, 8, 22, 24}) {
        RunFor(time - Time::Now());
        button.Get<Button>()->onClick.Raise();
    }
    EXPECT_THAT(ad.shownAt, ElementsAre(0, 8, 24));
    EXPECT_EQ(ad.loads, 0);
    InitializeNetwork();
    EXPECT_EQ(ad.loads, 1);
}

}  // namespace
