/*
 * Takes the network from unknown consent to initialized. OnStart configures it, initializes it if
 * the consent status allows, and asks for fresh consent information in any case. The answer leads
 * either to initialization or to the form, and closing the form checks the status again. The
 * callbacks are static, and the flag they set belongs to the run, not to a component.
 */
#include "monetization/admob/admob_manager.h"

#include "engine/ads/ads.h"
#include "engine/ui/button.h"
#include "monetization/monetization_log.h"

namespace Quillfen::Monetization::AdMob {

void AdmobManager::Describe(TypeBuilder<AdmobManager>& type) {
    type.ExecutionOrder(-1)
        .Field("forUnderAgeOfConsent", &AdmobManager::forUnderAgeOfConsent)
        .Field("testDeviceIds", &AdmobManager::testDeviceIds)
        .Static("IsInitialized", &AdmobManager::IsInitialized)
        .Static("CanRequestAds", &AdmobManager::CanRequestAds);
}

bool AdmobManager::CanRequestAds() { return Ads::Consent().Status() != ConsentStatus::Required; }

bool AdmobManager::IsGdprRequired() { return Ads::Consent().PrivacyOptions() == PrivacyOptionsRequirement::Required; }

void AdmobManager::ShowPrivacyOptionsFormIfRequired() { Ads::Consent().ShowFormIfRequired(OnConsentFormShow); }

void AdmobManager::ShowPrivacyOptionsForm() { Ads::Consent().ShowPrivacyOptionsForm(OnConsentFormShow); }

void AdmobManager::OnStart() {
    // Duplicates of the persistent singleton stop here, so that configuration and the consent
    // update are not repeated.
    if (!IsActiveInstance()) return;
    Ads::Network().Configure({.raiseEventsOnMainThread = true, .pauseInBackground = true});
    // Does not wait for the update below, so a slow or failed one holds up ads only when consent
    // is known to be required.
    if (CanRequestAds()) InitializeAds();
    Ads::Consent().Update({forUnderAgeOfConsent, DebugGeography::EEA, testDeviceIds}, OnConsentInfoUpdated);
}

void AdmobManager::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    // Ends this attempt without a retry; a network already initialized by OnStart stays so.
    if (consentError) return MonetizationUtility::LogError(*consentError);
    CanRequestAds() ? InitializeAds() : ShowPrivacyOptionsFormIfRequired();
}

// Serves both forms. A form closed without giving consent leaves the network uninitialized.
void AdmobManager::OnConsentFormShow(const std::optional<std::string>& formError) {
    if (formError) return MonetizationUtility::LogError(*formError);
    if (CanRequestAds()) InitializeAds();
}

// Reached from OnStart, the consent update and the forms, hence the check.
void AdmobManager::InitializeAds() {
    if (!IsInitialized()) Ads::Network().Initialize(OnInitialized);
}

void AdmobManager::OnInitialized() {
    *isInitialized_ = true;
    MonetizationUtility::Log("AdMob Initialized");
}

void AdmobGDPRConsentFormButton::Describe(TypeBuilder<AdmobGDPRConsentFormButton>& type) {
    type.Field("buttonWrapper", &AdmobGDPRConsentFormButton::buttonWrapper);
}

void AdmobGDPRConsentFormButton::OnCreate() {
    // Checked once: if options become required later, the wrapper stays hidden and the button has
    // no handler.
    if (!AdmobManager::IsGdprRequired()) return buttonWrapper->SetActive(false);
    Owner().Get<Button>()->onClick.Add(this, AdmobManager::ShowPrivacyOptionsForm);
}

}  // namespace Quillfen::Monetization::AdMob
