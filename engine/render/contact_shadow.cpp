/*
 * Lists the component while it is enabled, which is how `Billboards` finds it, and describes its
 * fields under the names given here.
 */
#include "engine/render/contact_shadow.h"

#include "engine/render/enabled_list.h"

void ContactShadow::OnEnable() { EnabledList<ContactShadow>::Add(*this); }

void ContactShadow::OnDisable() { EnabledList<ContactShadow>::Remove(*this); }

void ContactShadow::Describe(TypeBuilder<ContactShadow>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("size", &ContactShadow::size)
        .Field("opacity", &ContactShadow::opacity)
        .Field("round", &ContactShadow::round);
}
