/*
 * Looks up how a ground behaves by its index, and registers the asset and its nested records with
 * the type system. `Entry` hands out a reference to either an asset's entry or one shared neutral
 * record, so its callers need no check for a missing asset or a bad index.
 */
#include "vehicle/core/ground_materials.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"

const Zolt_GroundMaterials::GroundMaterialFrictions& Zolt_GroundMaterials::Entry(int groundIndex) {
    static const GroundMaterialFrictions kNeutral;
    const Zolt_GroundMaterials* asset = Instance().Get();
    // The asset is tested first because the last test reads through it. With four entries, 3 gives
    // the last one, while -1 and 4 give the neutral record.
    const bool exists = asset && groundIndex >= 0 && groundIndex < std::ssize(asset->frictions);
    // The reference points into the vector, so it must not be kept across a change to `frictions`.
    return exists ? asset->frictions[groundIndex] : kNeutral;
}

void Zolt_GroundMaterials::GroundMaterialFrictions::Describe(TypeBuilder<GroundMaterialFrictions>& type) {
    using Self = GroundMaterialFrictions;
    type.Field("groundMaterial", &Self::groundMaterial)
        .Field("forwardStiffness", &Self::forwardStiffness)
        .Field("sidewaysStiffness", &Self::sidewaysStiffness)
        .Field("slip", &Self::slip)
        .Field("damp", &Self::damp)
        .Field("volume", &Self::volume)
        .Field("groundParticles", &Self::groundParticles)
        .Field("groundSound", &Self::groundSound)
        .Field("skidmark", &Self::skidmark);
}

void Zolt_GroundMaterials::SplatmapIndex::Describe(TypeBuilder<SplatmapIndex>& type) {
    type.Field("index", &SplatmapIndex::index);
}

void Zolt_GroundMaterials::TerrainFrictions::Describe(TypeBuilder<TerrainFrictions>& type) {
    type.Field("groundMaterial", &TerrainFrictions::groundMaterial)
        .Field("splatmapIndexes", &TerrainFrictions::splatmapIndexes);
}

void Zolt_GroundMaterials::Describe(TypeBuilder<Zolt_GroundMaterials>& type) {
    type.Static("Instance", &Zolt_GroundMaterials::Instance)
        .Field("frictions", &Zolt_GroundMaterials::frictions)
        .Field("terrainFrictions", &Zolt_GroundMaterials::terrainFrictions);
}
