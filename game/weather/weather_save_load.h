#pragma once

#include "engine/scene/component.h"

class WeatherSystem;

/// Carries the weather and the time of the system on its object across scenes and runs.
class NimbrelSaveLoaod final : public Component {
public:
    static void Describe(TypeBuilder<NimbrelSaveLoaod>& type);

private:
    void OnCreate() override;
    void OnPause(bool /*paused*/) override { Save(); }
    void OnFocus(bool /*focused*/) override { Save(); }
    void OnDestroy() override { Save(); }

    void Save() const;

    Ref<WeatherSystem> nimbrel_;
};
