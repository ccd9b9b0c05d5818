/*
 * Writes the hour and minute of the scene's weather system into a text each frame.
 */
#include "game/weather/clock_panel.h"

#include "engine/core/number_format.h"
#include "engine/scene/scenes.h"
#include "engine/weather/weather_system.h"

void ClockPanel::OnCreate() {
    nimbrel_ = Scenes::Find<WeatherSystem>();
    // Going inactive keeps OnFrame from reading through an empty reference.
    if (!nimbrel_) Owner().SetActive(false);
}

void ClockPanel::OnFrame() {
    timeText->text = NumberFormat::TwoDigits(nimbrel_->Hour()) + ":" + NumberFormat::TwoDigits(nimbrel_->Minute());
}

void ClockPanel::Describe(TypeBuilder<ClockPanel>& type) {
    type.Field("timeText", &ClockPanel::timeText).State("nimbrel", &ClockPanel::nimbrel_);
}
