/*
 * Plays the part of an ad network and a consent service within the process. Answers go through one
 * queue: `Later` adds them with a due time, and `DeliverDueAnswers` runs them in the frame's Tasks
 * phase, so no completion runs inside the call that asked for it. An ad goes from `Load` to
 * `FinishLoading`, then from `Show` to `Play`. The consent status lives in the store and outlasts
 * the run.
 */
#include "engine/ads/local_ad_provider.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/frame_phase.h"
#include "engine/storage/store.h"

namespace {

constexpr std::string_view kStatusKey = "ad_consent_status";

PerRun<LocalAdProvider> provider;

const LocalAdSettings& Settings() { return *Resources::Load<LocalAdSettings>("LocalAds"); }

// Saved as the enumerator's number, 3 for `Obtained`, so reordering `ConsentStatus` would change
// the meaning of stored values.
void StoreStatus(ConsentStatus status) { Store::SetInt(kStatusKey, static_cast<int>(status)); }

}  // namespace

void LocalAdSettings::Describe(TypeBuilder<LocalAdSettings>& type) {
    type.Field("answerSeconds", &LocalAdSettings::answerSeconds)
        .Field("consentRequired", &LocalAdSettings::consentRequired);
}

AdNetwork& Ads::Network() { return *provider; }

ConsentService& Ads::Consent() { return *provider; }

class LocalAdProvider::LocalAd final : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    explicit LocalAd(AdFormat format) : format_(format) {}

    bool CanShow() const override { return showable_; }
    std::string ResponseInfo() const override { return "local"; }

    void Show() override {
        if (!showable_) return;
        // Cleared before `Play` is queued, so a second `Show` during the wait does nothing. A
        // banner stays showable.
        showable_ = format_ == AdFormat::Banner;
        Later(&LocalAd::Play);
    }

    /// The step is skipped if the ad is gone by then, and keeps it alive while its listeners run.
    void Later(void (LocalAd::*step)()) {
        provider->Later([ad = weak_from_this(), step] {
            if (const auto alive = ad.lock()) (*alive.*step)();
        });
    }

    void FinishLoading() {
        // The fault is read when the answer falls due, not when the ad is requested. A failed ad
        // never becomes showable.
        if (provider->faults.load) return onLoadFailed.Raise(*provider->faults.load);
        showable_ = true;
        onLoaded.Raise();
    }

private:
    void Play() {
        if (format_ == AdFormat::Banner) return onImpression.Raise();
        // A full-screen ad that fails here has already used up its one showing; another try needs
        // a new `Load`.
        if (provider->faults.show) return onFailedToOpen.Raise(*provider->faults.show);
        onOpened.Raise();
        onImpression.Raise();
        onPaid.Raise(0, "USD");
        // The reward comes before the closing, so a listener to `onClosed` already knows whether
        // one was earned.
        if (format_ == AdFormat::Rewarded) onReward.Raise("Reward", 1);
        onClosed.Raise();
    }

    AdFormat format_;
    bool showable_ = false;
};

LocalAdProvider::LocalAdProvider() {
    OnFramePhase(FramePhase::Tasks).Add([this] { DeliverDueAnswers(); });
}

LocalAdProvider& LocalAdProvider::Get() { return *provider; }

void LocalAdProvider::Later(std::function<void()> answer) {
    // Entries are in order of due time as long as `answerSeconds` stays the same, which is why
    // delivery looks only at the front. Asked at 10.0 with a delay of 0.5, an answer runs in the
    // first Tasks phase after 10.5.
    answers_.emplace_back(Time::RealNow() + Settings().answerSeconds, std::move(answer));
}

void LocalAdProvider::DeliverDueAnswers() {
    while (!answers_.empty() && answers_.front().first < Time::RealNow()) {
        const std::function<void()> answer = std::move(answers_.front().second);
        // Removed before it runs, because an answer may queue more, as when an `onLoaded` listener
        // calls `Show`.
        answers_.pop_front();
        answer();
    }
}

std::shared_ptr<Ad> LocalAdProvider::Load(const AdRequest& request) {
    onAdRequest.Raise(request);
    const auto ad = std::make_shared<LocalAd>(request.format);
    // Queued here rather than in the constructor, where `weak_from_this` is still empty and the
    // step would be skipped.
    ad->Later(&LocalAd::FinishLoading);
    return ad;
}

ConsentStatus LocalAdProvider::Status() const { return static_cast<ConsentStatus>(Store::GetInt(kStatusKey)); }

void LocalAdProvider::Update(const ConsentRequest& request, Completion done) {
    onConsentRequest.Raise(request);
    Later([this, done = std::move(done)] {
        // A failed update leaves both the stored status and the privacy options as they were.
        if (faults.consentUpdate) return done(faults.consentUpdate);
        const bool required = Settings().consentRequired;
        privacyOptions_ = required ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
        // `NotRequired` replaces even an earlier consent. Where consent is required, `Obtained` is
        // kept and any other status becomes `Required`, so a refusal brings the form back.
        if (!required) {
            StoreStatus(ConsentStatus::NotRequired);
        } else if (Status() != ConsentStatus::Obtained) {
            StoreStatus(ConsentStatus::Required);
        }
        done(std::nullopt);
    });
}

void LocalAdProvider::ShowFormIfRequired(Completion dismissed) {
    // Only a stored `Required` opens the form, so `Update` must have finished first; any other
    // status counts as dismissed without error.
    if (Status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(std::move(dismissed));
    Later(std::bind_front(std::move(dismissed), std::nullopt));
}

void LocalAdProvider::ShowPrivacyOptionsForm(Completion dismissed) {
    if (faults.form) return Later(std::bind_front(std::move(dismissed), faults.form));
    // Nothing is queued: holding the callback is what marks the form as open, until `AnswerForm`
    // is called.
    formDismissed_ = std::move(dismissed);
}

void LocalAdProvider::AnswerForm(bool consents) {
    if (!IsFormOpen()) return;
    StoreStatus(consents ? ConsentStatus::Obtained : ConsentStatus::Required);
    // The exchange closes the form at once, while the callback still waits its turn in the queue.
    Later(std::bind_front(std::exchange(formDismissed_, nullptr), std::nullopt));
}
