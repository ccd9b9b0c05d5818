/*
 * Restores the weather, hour and minute at creation, and writes them back on pause, change of
 * focus and destruction.
 */
#include "game/weather/weather_save_load.h"

#include "engine/storage/store.h"
#include "engine/weather/weather_system.h"

namespace {

// These names identify data already saved; under a changed name the old value would no longer be
// found.
constexpr const char* kWeatherKey = "WeatherType";
constexpr const char* kHourKey = "NimbrelHour";
constexpr const char* kMinuteKey = "NimbrelMinute";

}  // namespace

void NimbrelSaveLoaod::OnCreate() {
    nimbrel_ = Owner().Get<WeatherSystem>();
    // The system's present values are the defaults, so an empty store leaves them as they are.
    nimbrel_->SetWeather(Store::GetString(kWeatherKey, nimbrel_->WeatherName()));
    nimbrel_->SetHour(Store::GetInt(kHourKey, nimbrel_->Hour()));
    nimbrel_->SetMinute(Store::GetInt(kMinuteKey, nimbrel_->Minute()));
}

void NimbrelSaveLoaod::Save() const {
    Store::SetString(kWeatherKey, nimbrel_->WeatherName());
    Store::SetInt(kHourKey, nimbrel_->Hour());
    Store::SetInt(kMinuteKey, nimbrel_->Minute());
}

void NimbrelSaveLoaod::Describe(TypeBuilder<NimbrelSaveLoaod>& type) {
    type.State("nimbrel", &NimbrelSaveLoaod::nimbrel_);
}
