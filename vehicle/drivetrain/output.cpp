/*
 * Hands a link's torque to the links it drives: Raise gives each connected receiver the same
 * figure, so a sender that shares its torque has to divide it beforehand.
 */
#include "vehicle/drivetrain/output.h"

void Zolt_Event_Output::Raise(Zolt_Output output) const {
    for (const Ref<Zolt_DrivenLink> receiver : receivers) {
        // Empty entries are passed over.
        if (receiver) receiver->ReceiveOutput(output);
    }
}

void Zolt_Output::Describe(TypeBuilder<Zolt_Output>& type) { type.Field("NM", &Zolt_Output::NM); }

void Zolt_DrivenLink::Describe(TypeBuilder<Zolt_DrivenLink>& type) {
    type.Base<Zolt_Component>()
        .State("receivedTorqueAsNM", &Zolt_DrivenLink::receivedTorqueAsNM)
        .State("producedTorqueAsNM", &Zolt_DrivenLink::producedTorqueAsNM);
}

void Zolt_Event_Output::Describe(TypeBuilder<Zolt_Event_Output>& type) {
    type.Field("receivers", &Zolt_Event_Output::receivers);
}
