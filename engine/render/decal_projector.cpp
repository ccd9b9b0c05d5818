/*
 * Lists the projector while it is enabled, so that whoever goes through the list meets only active
 * ones, and describes its fields under the names given here.
 */
#include "engine/render/decal_projector.h"

#include "engine/render/enabled_list.h"

void DecalProjector::OnEnable() { EnabledList<DecalProjector>::Add(*this); }

void DecalProjector::OnDisable() { EnabledList<DecalProjector>::Remove(*this); }

void DecalProjector::Describe(TypeBuilder<DecalProjector>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("material", &DecalProjector::material)
        .Field("size", &DecalProjector::size)
        .Field("offset", &DecalProjector::offset)
        .Field("drawDistance", &DecalProjector::drawDistance)
        .Field("onlyOn", &DecalProjector::onlyOn)
        .Field("notOn", &DecalProjector::notOn);
}
