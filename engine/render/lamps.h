#pragma once

#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

/// A light's intensity at this hour.
inline float IntensityOf(const Light& light, const Environment& environment) {
    return light.intensity * (light.nightOnly ? environment.night : 1);
}

/// A point or spot light in the form that the surface shader reads: three vec4s.
struct ShaderLight {
    Vec3 offset;  ///< From the eye.
    float inverseRangeSquared = 0;
    Vec3 color;
    float padding = 0;  ///< The shader reads nothing here.
    /// The cone lets through dot(direction from the light, `coneAxis`) + `coneBias`, clamped to [0, 1].
    Vec3 coneAxis;
    float coneBias = 0;
};

/// The point and spot lights that a view can see the light of.
class NearLights {
public:
    static constexpr int kPerSurface = 4;

    struct Choice {
        std::array<ShaderLight, kPerSurface> lights;
        int count = 0;
    };

    void Collect(const View& view);
    /// Those that reach the box, the most important first.
    Choice For(const Bounds& box) const;

private:
    struct Candidate {
        ShaderLight light;
        Bounds reach;
        float importance;
    };

    std::vector<Candidate> candidates_;
};

/// All pool lights around the eye as one picture seen from above, so that a surface pays one look-up for any number.
/// Its colour is the light on the ground over `kMaxLight`, and its alpha the height of the lamp there.
class PoolMap {
public:
    static constexpr float kMaxLight = 2;
    /// The box that it covers, in metres.
    static constexpr Vec3 kExtent{640, 128, 640};

    /// Repaints only if a lamp has changed or the eye has gone far.
    void Update(const View& view);

    bool IsLit() const { return !pools_.empty(); }
    const Bounds& Area() const { return area_; }
    const Texture& Picture() const { return picture_; }

private:
    struct Pool {
        Vec3 position;
        float radius;
        Vec3 color;

        bool operator==(const Pool&) const = default;
    };

    void Paint(const Pool& pool, Image& image) const;

    std::vector<Pool> pools_;
    Bounds area_;
    Texture picture_{Image(), {TextureWrap::Clamp, TextureFilter::Linear}};
};
