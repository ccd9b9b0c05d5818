/*
 * Registers the component types of the vehicle effects and connects the skid mark event to the
 * manager that stores the marks. The hook looks the manager up at each event, so none is needed at
 * registration.
 */
#include "vehicle/effects/register.h"

#include "engine/scene/registry.h"
#include "vehicle/core/events.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/effects/repair_station.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/effects/spike_strip.h"
#include "vehicle/effects/wheel_blur.h"

void RegisterVehicleEffects(Registry& registry) {
    registry.AddStartupHook(StartupPhase::EngineLoad, [] {
        // The mark comes by reference, so `added` carries the new index back to the sender, or -1
        // if nothing was drawn.
        Zolt_Events::OnZoltSkidMark->Add([](Zolt_SkidMark& mark) {
            mark.added = Zolt_SkidmarksManager::Instance()->AddSkidMark(mark.pos, mark.normal, mark.intensity,
                                                                        mark.width, mark.lastIndex, mark.groundIndex);
        });
    });
    registry.AddTypes<Zolt_Skidmarks, Zolt_SkidmarksManager, Zolt_Particles, Zolt_WheelBlur>();
    registry.AddTypes<Zolt_Damage, Zolt_DetachablePart, Zolt_SpikeStrip, Zolt_RepairStation>();
}
