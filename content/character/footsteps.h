#pragma once

#include "engine/audio/audio_source.h"

class CharacterController;

/// Steps in time with the character's walk and run, each sounding like the ground underfoot.
class Footsteps final : public Component {
public:
    /// The steps on one kind of ground, named as its physics material is.
    struct Ground {
        std::string material;
        std::vector<std::shared_ptr<AudioClip>> steps;

        static void Describe(TypeBuilder<Ground>& type);
    };

    /// The first is for anything that none of the others names. "Pavement" is asphalt that lies above
    /// `carriagewayBelow`.
    std::vector<Ground> grounds;
    /// The grounds of a terrain's layers, in the layers' order.
    std::vector<std::string> terrainLayers;
    /// Metres. Where carriageways lie a kerb below the pavements beside them, a height between the two; without
    /// pavements, all asphalt is carriageway.
    float carriagewayBelow = INFINITY;
    float walkVolume = 0.5f;
    float runVolume = 0.8f;
    float runSpeed = 5;  ///< m/s, from which the steps are a run's.

    /// The ground under the character now, as one of the grounds' names.
    std::string GroundUnderfoot() const;

    static void Describe(TypeBuilder<Footsteps>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Step(float speed);
    const Ground& GroundNamed(std::string_view material) const;

    Ref<CharacterController> character_;
    Ref<AudioSource> source_;
    float stride_ = 0;  ///< From one step, at 0, to the next, at 1.
};
