#pragma once

#include "engine/render/mesh_renderer.h"

/// Gives its car a number of its own, which no other car in the scene shows at the time, on both plates. It comes from
/// the car's saved identifier where it has one, so a car keeps its number from run to run.
class NumberPlate final : public Component {
public:
    /// The characters' renderers, one on each plate. They get their mesh when the car starts.
    std::vector<Ref<MeshRenderer>> plates;

    /// What a car's plates show until it starts.
    static constexpr std::string_view kUnnumbered = "0000";

    /// Four digits; empty until the car starts.
    const std::string& Number() const { return number_; }
    /// The characters of a plate with that number, made once a run.
    static std::shared_ptr<Mesh> MeshFor(std::string_view number);

    static void Describe(TypeBuilder<NumberPlate>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string Identifier() const;

    std::string number_;
};
