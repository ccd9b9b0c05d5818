/*
 * Polls the local ad provider to show or hide a dialog, and passes the player's answer back.
 */
#include "monetization/consent_form.h"

#include "engine/ads/local_ad_provider.h"

void ConsentForm::Describe(TypeBuilder<ConsentForm>& type) {
    type.Field("dialog", &ConsentForm::dialog)
        .Property("settings", [](const ConsentForm&) { return Resources::Load<LocalAdSettings>("LocalAds"); })
        .Method("Answer", &ConsentForm::Answer);
}

// Leaves the dialog alone; OnFrame hides it when the provider's form closes.
void ConsentForm::Answer(bool consents) { LocalAdProvider::Get().AnswerForm(consents); }

void ConsentForm::OnFrame() { dialog->SetActive(LocalAdProvider::Get().IsFormOpen()); }
