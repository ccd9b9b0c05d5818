#pragma once

#include "vehicle/core/component.h"

/// The torque that one link of the drivetrain hands to the next.
struct Zolt_Output {
    float NM = 0;

    static void Describe(TypeBuilder<Zolt_Output>& type);
};

/// A link that is driven by the one before it, and works from the torque that it last received.
class Zolt_DrivenLink : public Zolt_Component {
public:
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;

    virtual void ReceiveOutput(Zolt_Output output) { receivedTorqueAsNM = output.NM; }

    static void Describe(TypeBuilder<Zolt_DrivenLink>& type);
};

/// The shaft from a link to those that it drives. The connections are scene data.
struct Zolt_Event_Output {
    std::vector<Ref<Zolt_DrivenLink>> receivers;

    void Connect(Zolt_DrivenLink& receiver) { receivers.emplace_back(receiver); }
    void Raise(Zolt_Output output) const;

    static void Describe(TypeBuilder<Zolt_Event_Output>& type);
};
