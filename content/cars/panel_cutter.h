#pragma once

#include "content/cars/car_finish.h"
#include "content/cars/car_layout.h"

/// How finely a car is drawn, in rising order.
enum class Grain { Far, Traffic, Display, Player };

struct Span {
    float from;
    float to;
};

/// Cuts panels from the right half of a `BodySurface`. All of them follow one grid, so that they meet without cracks
/// and what is laid over a panel stays parallel to it.
class PanelCutter {
public:
    /// The upper or lower edge of a panel: one level or height, or a function of the place along the car.
    struct Edge : std::function<float(float)> {
        template <std::invocable<float> Function>
        Edge(Function edge) : function(std::move(edge)) {}
        Edge(float constant) : function([constant](float) { return constant; }) {}
    };

    /// The level of the doors' lower edge.
    static constexpr float kSillLevel = 0.1f;
    /// The body between a wheel opening and a door.
    static constexpr float kArchMargin = 0.06f;
    static constexpr float kPillarHalfWidth = 0.04f;
    /// The share of the roof's width that each screen takes.
    static constexpr float kWindscreenAcross = 0.935f;
    static constexpr float kRearScreenAcross = 0.8f;

    PanelCutter(const CarShape& carShape, Grain carGrain);

    const BodySurface surface;
    const CarShape& shape;
    const CabinLayout cabin;
    const Grain grain;

    bool HasCabin() const { return grain >= Grain::Display; }
    Look WindowLook() const { return HasCabin() ? CarLooks::kGlass : CarLooks::kDarkGlass; }
    float BootLidStation() const { return surface.EndStation(CarEnd::Rear, BootLidAcross(shape)); }
    /// Of the half circle round a wheel.
    int ArchSteps() const;
    Span Windscreen() const;
    Span RearScreen() const;

    /// The grid's lines within a span, and the span's two ends, in rising order.
    std::vector<float> Stations(Span span) const;
    std::vector<float> Across(Span span) const;

    /// `level`, but never lower than the wheel openings grown by `margin`.
    Edge AboveArches(float level, float margin = 0) const;

    void Wall(MeshBuilder& mesh, Span stations, const Edge& low, const Edge& high, Look look, float lift = 0) const;
    /// The same with stations of the caller's choosing.
    void WallAt(MeshBuilder& mesh, const std::vector<float>& stations, const Edge& low, const Edge& high, Look look,
                float lift) const;
    /// A dark shut line up the wall.
    void Seam(MeshBuilder& mesh, float station, const Edge& low, const Edge& high) const;
    /// The same along the wall, just above `level`.
    void LevelSeam(MeshBuilder& mesh, Span stations, const Edge& level) const;
    /// The deck between the cabin and one end of the car, within a span of x.
    void Deck(MeshBuilder& mesh, CarEnd end, Span x, Look look, float lift = 0) const;
    void Side(MeshBuilder& mesh, Span z, const Edge& low, const Edge& high, Look look, float lift = 0) const;
    void Roof(MeshBuilder& mesh, Span z, Span across, Look look) const;

    /// The trim inside the wall: a ledge at the belt, and a panel down to `bottomY`.
    void Lining(MeshBuilder& mesh, Span stations, const Edge& bottomY, Look ledge, Look panel) const;
    /// A painted edge that closes the space between the wall and its lining, above `level`.
    void Jamb(MeshBuilder& mesh, float station, float level) const;
    /// The ledge's inner edge.
    Vec3 LiningTop(float station) const;

    /// Adds `panels` and, if there is a cabin to see it from, an inner face just behind them.
    void AddLined(MeshBuilder& mesh, const MeshBuilder& panels, Look inside) const;

private:
    std::vector<float> WallStations() const;
    std::vector<float> CabinStations() const;

    std::vector<float> levels_;
    std::vector<float> across_;
    std::vector<float> wallStations_;
    std::vector<float> cabinStations_;
};

/// `steps` + 1 evenly spaced values.
std::vector<float> Steps(float from, float to, int steps);

/// A grid of points with their own normals. Each triangle faces the way that its normals do.
void AddPatch(MeshBuilder& mesh, const std::vector<float>& us, const std::vector<float>& vs, Look look,
              const std::function<SurfacePoint(float u, float v)>& pointAt);

/// The same triangles facing the other way, in one look.
MeshData Reversed(const MeshData& data, Look look);
