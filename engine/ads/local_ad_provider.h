#pragma once

#include <deque>

#include "engine/ads/ads.h"
#include "engine/scene/resources.h"

/// The asset "LocalAds".
class LocalAdSettings final : public Asset {
public:
    float answerSeconds = 0.5f;
    bool consentRequired = false;

    static void Describe(TypeBuilder<LocalAdSettings>& type);
};

/// An ad network and consent service that contacts nobody: it answers every request after a moment, and an ad that it
/// shows has no picture. The game draws the consent form, for as long as `IsFormOpen`.
class LocalAdProvider final : public AdNetwork, public ConsentService {
public:
    /// While one of these is set, that kind of request fails with it.
    struct Faults {
        std::optional<std::string> load;
        std::optional<std::string> show;
        std::optional<std::string> consentUpdate;
        std::optional<std::string> form;
    };

    LocalAdProvider();
    static LocalAdProvider& Get();

    /// Neither option changes anything here: there is no other thread, and no ad that could play on.
    void Configure(Options) override {}
    void Initialize(std::function<void()> done) override { Later(std::move(done)); }
    std::shared_ptr<Ad> Load(const AdRequest& request) override;

    ConsentStatus Status() const override;
    PrivacyOptionsRequirement PrivacyOptions() const override { return privacyOptions_; }
    void Update(const ConsentRequest& request, Completion done) override;
    void ShowFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;

    bool IsFormOpen() const { return formDismissed_ != nullptr; }
    /// Closes the form. The answer is saved; without consent the form comes back at the next start.
    void AnswerForm(bool consents);

    Faults faults;
    Event<const AdRequest&> onAdRequest;
    Event<const ConsentRequest&> onConsentRequest;

private:
    class LocalAd;

    void Later(std::function<void()> answer);
    void DeliverDueAnswers();

    std::deque<std::pair<double, std::function<void()>>> answers_;  // With the real time at which each is due.
    PrivacyOptionsRequirement privacyOptions_ = PrivacyOptionsRequirement::Unknown;
    Completion formDismissed_;
};
