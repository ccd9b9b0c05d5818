#pragma once

#include <map>

#include "content/meshes/outlines.h"
#include "content/palette.h"
#include "engine/core/random.h"

class SceneObject;
class Site;
struct CollisionMesh;

/// The material that a piece of scenery is drawn with.
enum class Finish {
    Matte,
    Paved,    ///< Gets wet.
    Inlay,    ///< Lies in the plane of a wall or of the ground.
    Marking,  ///< Lies on the ground or on an inlay.
    Window,   ///< Lies on a wall or on an inlay, and is lit at night as strongly as its colour's alpha says.
    Glow,     ///< Shines in its own colour at night.
    Glass,    ///< See-through by its colour's alpha.
    Water,
};

/// From how far something is seen. Detail adds up as the camera comes closer.
enum class Tier {
    Ground,  ///< From anywhere, and it casts no shadow.
    Far,     ///< From anywhere.
    Mid,     ///< From a few blocks away.
    Near,    ///< From about a block away.
};

/// What tyres feel.
enum class Footing { Asphalt, Grass, Dirt, Sand };

/// What covers what on the map: later ones lie on top.
enum class ChartLevel { Water, Shallows, Land, Road, Block, Lawn, Plot, Feature };

/// Everything that stands still in a scene: meshes merged by neighbourhood and by how far they are seen, colliders,
/// lamps, signs and the flat map. It is drawn up once through `Site`s and can then be added to any number of scenes.
class Scenery {
public:
    /// Hands `draw` a site at the origin, the first time that a run asks for this name.
    static const Scenery& Shared(std::string_view name, const std::function<void(const Site& world)>& draw);

    void AddTo(SceneObject& parent) const;

private:
    friend class Site;

    using Cell = std::tuple<Tier, int, int>;

    struct Solid {
        Pose center;
        Vec3 size;
    };
    struct Lamp {
        Vec3 position;
        Color color;
        float radius;
        float glowSize;
    };
    struct Lettering {
        Pose pose;
        Vec2 size;
        std::string text;
        Color color;
    };

    struct Rotor {
        Pose hub;
        float degreesPerSecond;
        std::shared_ptr<Scenery> parts;
    };

    MeshBuilder& BuilderAt(Tier tier, Vec3 position);
    void Bake();
    void AddMeshes(SceneObject& parent) const;
    void AddColliders(SceneObject& parent) const;
    void AddLamps(SceneObject& parent) const;
    void AddLettering(SceneObject& parent) const;

    // While it is being drawn up.
    std::map<Cell, MeshBuilder> builders_;
    std::map<Footing, MeshBuilder> floorBuilders_;
    MeshBuilder chartBuilder_;

    std::vector<std::pair<Tier, std::shared_ptr<Mesh>>> meshes_;
    std::map<Footing, std::shared_ptr<const CollisionMesh>> floors_;
    std::shared_ptr<Mesh> chart_;
    std::vector<Solid> solids_;
    std::vector<Lamp> lamps_;
    std::vector<Lettering> lettering_;
    std::vector<Rotor> rotors_;
};

/// A spot in the scenery and a frame to build in. What is built belongs to the spot's neighbourhood, so keep it within
/// some tens of metres. Things that have a front face +z.
///
///     const Site hut = world.At({40, 0, 12}, 90);
///     hut.Mass(Palette::kWood, {}, {4, 3, 4});
///     hut.Near(Palette::kIron).Block({1, 3, 0}, {0.4f, 1, 0.4f});
class Site {
public:
    Site(Scenery& scenery, const Pose& pose) : scenery_(&scenery), pose_(pose) {}

    Site At(const Pose& local) const { return {*scenery_, pose_ * local}; }
    Site At(Vec3 position, float yawDegrees = 0) const { return At({position, AngleAxis(yawDegrees, kUp)}); }
    /// On the ground. A template, so that `At({}, yaw)` cannot read as x = 0 and z = yaw.
    Site At(std::convertible_to<float> auto x, float z, float yawDegrees = 0) const {
        return At(Vec3(x, 0, z), yawDegrees);
    }
    /// A site at `hub` that turns about its z axis. Only meshes can be built on it.
    Site Turning(Vec3 hub, float degreesPerSecond) const;
    const Pose& WorldPose() const { return pose_; }
    /// A stream that depends only on where the site is, so that a change elsewhere leaves it as it was.
    RandomStream Dice() const;

    /// A builder set to this frame and to flat shading, good until the next call.
    MeshBuilder& Pen(Tier tier, Color color, Finish finish = Finish::Matte) const;
    MeshBuilder& Ground(Color color, Finish finish = Finish::Matte) const { return Pen(Tier::Ground, color, finish); }
    MeshBuilder& Far(Color color, Finish finish = Finish::Matte) const { return Pen(Tier::Far, color, finish); }
    MeshBuilder& Mid(Color color, Finish finish = Finish::Matte) const { return Pen(Tier::Mid, color, finish); }
    MeshBuilder& Near(Color color, Finish finish = Finish::Matte) const { return Pen(Tier::Near, color, finish); }

    /// Ground that is both seen and stood on.
    void Pave(Color color, Footing footing, const std::function<void(MeshBuilder&)>& shape) const;
    void Pave(Color color, Footing footing, Rect area, float y = 0) const;
    /// The same for a patch that lies on other ground.
    void PaveOver(Color color, Footing footing, const Outline& outline) const;
    /// An unseen box collider that stands on `base`.
    void Solid(Vec3 base, Vec3 size) const;
    /// A block that is solid and seen from anywhere.
    void Mass(Color color, Vec3 base, Vec3 size) const;
    /// At night, lights a disc of the ground below it.
    void Lamp(Vec3 position, float radius, float glowSize = 0, Color color = Palette::kLamplight) const;
    /// One line that faces +z, fills `size` as far as it can, and stays bright at night.
    void Letter(const std::string& text, Vec3 center, Vec2 size, Color color = kWhite) const;
    /// Draws on the map.
    void Chart(Color color, ChartLevel level, const Outline& outline) const;
    void Chart(Color color, ChartLevel level, Rect area) const { Chart(color, level, Outlines::Corners(area)); }

private:
    Scenery* scenery_;
    Pose pose_;
};

template <class Choices>
auto Pick(RandomStream& dice, const Choices& choices) {
    return choices[dice.Range(0, static_cast<int>(std::size(choices)))];
}

/// The middles of `count` equal parts of a length that is centred on zero.
std::vector<float> Spread(float length, int count);
/// The same with as many parts as make each about `pitch` long; at least one.
std::vector<float> SpreadEvery(float length, float pitch);

inline constexpr std::array kBothSides{-1.0f, 1.0f};

/// The colours of the map.
namespace Ink {
inline constexpr Color kWater = Color::Hex(0x6DB9E3);
inline constexpr Color kShallows = Color::Hex(0x93D2EC);
inline constexpr Color kHills = Color::Hex(0x8DBB7F);
inline constexpr Color kGreen = Color::Hex(0xA9D38E);
inline constexpr Color kGardens = Color::Hex(0xC9DDB0);
inline constexpr Color kSand = Color::Hex(0xF0E0B0);
inline constexpr Color kRoad = Color::Hex(0x5D6778);
inline constexpr Color kBlock = Color::Hex(0xE6E1D6);
inline constexpr Color kBuilding = Color::Hex(0xC4BBAC);
}  // namespace Ink
