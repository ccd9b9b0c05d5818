/*
 * Hands the render component types to the registry that it is given. A further type becomes known
 * through this call only when it is added to the list.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/decal_projector.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/registry.h"

void RegisterRender(Registry& registry) {
    registry.AddTypes<Camera, ContactShadow, DecalProjector, Light, MeshRenderer, ParticleEmitter>();
}
