#pragma once

#include "foundation/singletons.h"

class AudioClip;
struct PhysicsMaterial;

/// How each kind of ground grips, sounds and marks, from assets/Zolt_GroundMaterials.json.
/// The physics materials are the shared resources "Asphalt", "Grass", "Dirt", "Sand" and "Terrain".
class Zolt_GroundMaterials final : public Quillfen::Patterns::SingletonSettingsAsset<Zolt_GroundMaterials> {
public:
    /// The defaults are neutral.
    struct GroundMaterialFrictions {
        std::shared_ptr<PhysicsMaterial> groundMaterial;
        float forwardStiffness = 1;
        float sidewaysStiffness = 1;
        float slip = 0.25f;  ///< The total slip from which a wheel skids.
        float damp = 0.25f;  ///< Rolling resistance, in N·m per rad/s of a wheel.
        float volume = 1;
        Ref<SceneObject> groundParticles;  ///< A template.
        std::shared_ptr<AudioClip> groundSound;
        Ref<SceneObject> skidmark;  ///< A template.

        static void Describe(TypeBuilder<GroundMaterialFrictions>& type);
    };

    struct SplatmapIndex {
        int index = 0;  ///< Into `frictions`.

        static void Describe(TypeBuilder<SplatmapIndex>& type);
    };

    /// The grounds of the terrains that have this material, by layer.
    struct TerrainFrictions {
        std::shared_ptr<PhysicsMaterial> groundMaterial;
        std::vector<SplatmapIndex> splatmapIndexes;

        static void Describe(TypeBuilder<TerrainFrictions>& type);
    };

    /// Empty if the file is missing.
    static Ref<Zolt_GroundMaterials> Instance() { return GetInstance(); }

    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    /// That entry of `frictions`; a neutral one if it, or the whole asset, is missing.
    static const GroundMaterialFrictions& Entry(int groundIndex);

    static void Describe(TypeBuilder<Zolt_GroundMaterials>& type);
};
