#include "vehicle/core/other_addons.h"

#include "vehicle/addons/body_tilt.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/addons/limiter.h"
#include "vehicle/addons/nos.h"
#include "vehicle/addons/recorder.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/addons/visual_dashboard.h"
#include "vehicle/ai/ai.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/effects/wheel_blur.h"

void Zolt_OtherAddons::Describe(TypeBuilder<Zolt_OtherAddons>& type) {
    type.Base<Zolt_Component>();
    type.Property("AI", &Zolt_OtherAddons::AI<>).Property("BodyTilt", &Zolt_OtherAddons::BodyTilt<>);
    type.Property("Dashboard", &Zolt_OtherAddons::Dashboard<>);
    type.Property("ExteriorCameras", &Zolt_OtherAddons::ExteriorCameras<>);
    type.Property("FuelTank", &Zolt_OtherAddons::FuelTank<>);
    type.Property("Nos", &Zolt_OtherAddons::Nos<>);
    type.Property("Exhausts", &Zolt_OtherAddons::Exhausts<>);
    type.Property("Recorder", &Zolt_OtherAddons::Recorder<>);
    type.Property("TrailAttacher", &Zolt_OtherAddons::TrailAttacher<>);
    type.Property("Limiter", &Zolt_OtherAddons::Limiter<>);
    type.Property("WheelBlur", &Zolt_OtherAddons::WheelBlur<>);
}
