/*
 * Publishes a car's optional add-ons to scripts and the inspector as read-through properties, each
 * of which looks its add-on up when it is read.
 */
#include "vehicle/core/other_addons.h"

namespace {

/// An add-on as scripts and the inspector see it, which this file need not know.
template <class T>
Ref<Component> Registered(const Zolt_OtherAddons& holder) {
    return holder.FindAddon<T>();
}

}  // namespace

void Zolt_OtherAddons::Describe(TypeBuilder<Zolt_OtherAddons>& type) {
    type.Base<Zolt_Component>();
    type.Property("AI", &Registered<Zolt_AI>).Property("BodyTilt", &Registered<Zolt_BodyTilt>);
    type.Property("Dashboard", &Registered<Zolt_Visual_Dashboard>);
    type.Property("ExteriorCameras", &Registered<Zolt_Exterior_Cameras>);
    type.Property("FuelTank", &Registered<Zolt_FuelTank>);
    type.Property("Nos", &Registered<Zolt_Nos>);
    type.Property("Exhausts", &Registered<Zolt_Exhausts>);
    type.Property("Recorder", &Registered<Zolt_Recorder>);
    // The property's name is shorter than its class's, `Zolt_TrailerAttacher`. Whatever looks it
    // up by name depends on this spelling.
    type.Property("TrailAttacher", &Registered<Zolt_TrailerAttacher>);
    type.Property("Limiter", &Registered<Zolt_Limiter>);
    type.Property("WheelBlur", &Registered<Zolt_WheelBlur>);
}
