#pragma once

#include "foundation/singletons.h"

namespace Quillfen::Monetization::AdMob {

/// Asks for consent and starts the ad network, once a run.
class AdmobManager final : public Patterns::PersistentSingletonComponent<AdmobManager> {
public:
    bool forUnderAgeOfConsent = false;
    std::vector<std::string> testDeviceIds;

    /// Once true it stays true, whatever becomes of the consent.
    static bool IsInitialized() { return *isInitialized_; }
    /// Only a consent that is known to be missing forbids ads.
    static bool CanRequestAds();
    static bool IsGdprRequired();
    static void ShowPrivacyOptionsFormIfRequired();
    static void ShowPrivacyOptionsForm();

    static void Describe(TypeBuilder<AdmobManager>& type);

private:
    void OnStart() override;

    static void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    static void OnConsentFormShow(const std::optional<std::string>& formError);
    static void InitializeAds();
    static void OnInitialized();

    static inline PerRun<bool> isInitialized_;
};

/// Lets the button on its object open the privacy options, or hides it if none are required when it is created.
class AdmobGDPRConsentFormButton final : public Component {
public:
    Ref<SceneObject> buttonWrapper;

    static void Describe(TypeBuilder<AdmobGDPRConsentFormButton>& type);

private:
    void OnCreate() override;
};

// Where a platform has an app-tracking permission, these two ask for it. Linux and Android have none.
class AttPermissionRequest final : public Component {};

namespace ATTPermissionRequestManager {
inline void Initialize() {}
}  // namespace ATTPermissionRequestManager

}  // namespace Quillfen::Monetization::AdMob
