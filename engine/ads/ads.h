#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

// What a game needs of an ad network and its consent service. Every result arrives later, on the main thread.

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard };
enum class AdPosition { Bottom, Top };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdSize size = AdSize::Banner;  ///< Size and position are for banners.
    AdPosition position = AdPosition::Bottom;
};

/// One ad, from its request on. Letting go of it destroys it, and it raises nothing more.
class Ad {
public:
    virtual ~Ad() = default;

    /// A full-screen ad can be shown once.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual std::string ResponseInfo() const = 0;

    Event<> onLoaded;
    Event<std::string> onLoadFailed;
    Event<int64_t, std::string> onPaid;  ///< The value and its currency code.
    Event<> onImpression;
    Event<> onClicked;
    Event<> onOpened;
    Event<std::string, double> onReward;  ///< Its type and amount.
    Event<> onClosed;
    Event<std::string> onFailedToOpen;
};

class AdNetwork {
public:
    struct Options {
        bool raiseEventsOnMainThread = false;
        bool pauseInBackground = false;
    };

    virtual ~AdNetwork() = default;

    virtual void Configure(Options options) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<Ad> Load(const AdRequest& request) = 0;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;  ///< Applies to the test devices alone.
    std::vector<std::string> testDeviceIds;
};

class ConsentService {
public:
    /// Takes the error, if there was one.
    using Completion = std::function<void(const std::optional<std::string>&)>;

    virtual ~ConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
    virtual void Update(const ConsentRequest& request, Completion done) = 0;
    virtual void ShowFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
};

/// The run's services. Both are the `LocalAdProvider`.
namespace Ads {

AdNetwork& Network();
ConsentService& Consent();

}  // namespace Ads
