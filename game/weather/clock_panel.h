#pragma once

#include "engine/ui/text.h"

class WeatherSystem;

/// Shows the time of day, as "07:05". It hides itself in a scene that has none.
class ClockPanel final : public Component {
public:
    Ref<Text> timeText;

    static void Describe(TypeBuilder<ClockPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<WeatherSystem> nimbrel_;
};
