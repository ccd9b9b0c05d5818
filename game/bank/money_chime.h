#pragma once

#include "economy/money.h"
#include "engine/audio/audio_source.h"

/// Rings whenever money has changed hands. Every deal ends by saving the wallet.
class MoneyChime final : public Component {
public:
    Ref<AudioSource> source;

    static void Describe(TypeBuilder<MoneyChime>& type) { type.Field("source", &MoneyChime::source); }

private:
    void OnEnable() override {
        Money::OnSave->Add(this, &MoneyChime::Ring);
        settled_ = Money::Amount();
    }
    void OnDisable() override { Money::OnSave->Remove(this); }

    void Ring() {
        if (Money::Amount() != settled_) source->Play();
        settled_ = Money::Amount();
    }

    float settled_ = 0;
};
