#include "vehicle/core/other_addons.h"

#include "vehicle/addons/body_tilt.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/addons/visual_dashboard.h"
#include "vehicle/ai/ai.h"
#include "vehicle/camera/exterior_cameras.h"

void Zolt_OtherAddons::Describe(TypeBuilder<Zolt_OtherAddons>& type) {
    type.Base<Zolt_Component>();
    type.Property("AI", &Zolt_OtherAddons::AI<>).Property("BodyTilt", &Zolt_OtherAddons::BodyTilt<>);
    type.Property("Dashboard", &Zolt_OtherAddons::Dashboard<>);
    type.Property("ExteriorCameras", &Zolt_OtherAddons::ExteriorCameras<>);
    type.Property("FuelTank", &Zolt_OtherAddons::FuelTank<>);
}
