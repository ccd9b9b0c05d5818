#pragma once

#include "foundation/singletons.h"

/// assets/Kel_EnterExitSettings.json.
class Kel_EnterExitSettings final : public Quillfen::Patterns::SingletonSettingsAsset<Kel_EnterExitSettings> {
public:
    bool keepEnginesAlive = true;    ///< The state that a car's engine is left in when the character gets out.
    bool startStopEngine = true;     ///< Getting in or out switches the engine.
    float enterExitSpeedLimit = 20;  ///< The highest speed, in km/h, at which the character may get out.
    bool mobileController = false;   ///< The character's input comes from on-screen controls.

    static Ref<Kel_EnterExitSettings> Instance() { return GetInstance(); }

    static void Describe(TypeBuilder<Kel_EnterExitSettings>& type) {
        type.Field("keepEnginesAlive", &Kel_EnterExitSettings::keepEnginesAlive)
            .Field("startStopEngine", &Kel_EnterExitSettings::startStopEngine)
            .Field("enterExitSpeedLimit", &Kel_EnterExitSettings::enterExitSpeedLimit)
            .Field("mobileController", &Kel_EnterExitSettings::mobileController)
            .Static("Instance", &Kel_EnterExitSettings::Instance);
    }
};
