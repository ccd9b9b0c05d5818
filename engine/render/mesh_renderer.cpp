/*
 * Ties a mesh and its materials to a scene object and keeps the renderer on the enabled list while
 * it is enabled. Its world matrix and bounds are cached in `placement_`, marked stale when the
 * object moves and worked out again on the next request.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/enabled_list.h"

MeshRenderer& MeshRenderer::AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh,
                                  std::vector<std::shared_ptr<Material>> materials) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    return renderer;
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial(int slot) {
    if (slot < 0 || slot >= std::ssize(materials) || !materials[slot]) return nullptr;
    ownMaterials_.resize(materials.size());
    // A slot counts as own only while it still holds the copy made here. If another material is
    // put there later, the pointers differ and the next call copies that one.
    if (ownMaterials_[slot] != materials[slot]) {
        materials[slot] = ownMaterials_[slot] = std::make_shared<Material>(*materials[slot]);
    }
    return materials[slot];
}

// Works from the current matrix and not from `placement_`, which is watched only from `OnEnable`
// on.
Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
    return mesh->LocalBounds().Transformed(Owner().DrawnMatrix());
}

const MeshRenderer::Placement& MeshRenderer::CurrentPlacement() const {
    const Bounds& local = mesh->LocalBounds();
    // The bounds are compared as well, because `Mesh::Set` can change a shared mesh without
    // marking this renderer stale. The mesh must not be null here.
    if (placement_.stale || local.min != placement_.localBounds.min || local.max != placement_.localBounds.max) {
        const Mat4 matrix = Owner().DrawnMatrix();
        placement_ = {matrix, local, local.Transformed(matrix), false};
    }
    return placement_;
}

void MeshRenderer::OnEnable() {
    WatchPlacement();
    // Forces a fresh placement, whatever was cached before.
    placement_.stale = true;
    EnabledList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(*this); }

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("minDistance", &MeshRenderer::minDistance)
        .Field("maxDistance", &MeshRenderer::maxDistance)
        .Field("distanceAnchor", &MeshRenderer::distanceAnchor);
}
