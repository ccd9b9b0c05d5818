/*
 * Cuts a car's body into meshes by sampling the smooth BodySurface on a grid. The constructor
 * works out which stations along the wall and the cabin deserve a column, as finely as the grain
 * asks; the panel methods then take the part of those lists within their span and pass it to
 * AddPatch, which makes the triangles. Because neighbouring panels draw on the same lists, their
 * edges meet at the same points. Edges are functions of the station, so one method can follow a
 * sill, an arch or a belt line.
 */
#include "content/cars/panel_cutter.h"

namespace {

// Grid lines closer together than this count as one, which avoids sliver triangles.
constexpr float kSame = 0.0005f;
constexpr float kSeamWidth = 0.008f;
constexpr float kLiningDepth = 0.075f;

// Levels are heights on the wall, where 0 is the sill and 1 the belt; across holds fractions of
// the half width. Both must be in rising order, because Within drops a value that is not above the
// one before.
struct Grid {
    int cornerSteps;
    int archSteps;
    float tolerance;  // How far the cabin's outline may stray from its curves.
    std::vector<float> levels;
    std::vector<float> across;
};

Grid GridOf(Grain grain) {
    switch (grain) {
        case Grain::Far: return {2, 3, 0.06f, {0.5f, 0.78f}, {0.8f}};
        case Grain::Traffic: return {5, 7, 0.012f, {0.5f, 0.55f, 0.775f, 0.79f}, {0.45f, 0.8f}};
        case Grain::Display:
            return {6,
                    8,
                    0.008f,
                    {0.26f, 0.5f, 0.55f, 0.775f, 0.79f, 0.91f},
                    {0.45f, 0.8f, PanelCutter::kWindscreenAcross}};
        // Leaves the switch for the finest grid, returned below.
        case Grain::Player: break;
    }
    return {8,
            12,
            0.004f,
            {0.26f, 0.5f, 0.55f, 0.775f, 0.79f, 0.88f, 0.95f},
            {0.32f, 0.6f, 0.8f, PanelCutter::kWindscreenAcross}};
}

std::vector<float> Within(const std::vector<float>& lines, Span span) {
    const auto [from, to] = std::minmax(span.from, span.to);
    std::vector<float> values{from};
    for (const float line : lines) {
        if (line > values.back() + kSame && line < to - kSame) values.push_back(line);
    }
    values.push_back(to);
    return values;
}

/// Adds the places between `from` and `to` that keep straight lines within `tolerance` of the curve.
void Subdivide(const std::function<Vec3(float)>& curve, float from, float to, float tolerance,
               std::vector<float>& out) {
    const Vec3 start = curve(from);
    const Vec3 direction = Normalized(curve(to) - start);
    float worst = tolerance;
    std::optional<float> split;
    // Looks for the sampled place that lies farthest from the straight line. Since worst starts at
    // the tolerance, no split is found when the curve is already close enough.
    for (const float place : Steps(from, to, 8)) {
        const float distance = glm::length(ProjectOnPlane(curve(place) - start, direction));
        if (distance > worst) std::tie(worst, split) = std::pair(distance, place);
    }
    // The shortest length ends the recursion even at a sharp corner that no line could follow
    // closely. Places are added out of order, so the caller has to sort them.
    if (!split || to - from < 0.01f) return;
    out.push_back(*split);
    Subdivide(curve, from, *split, tolerance, out);
    Subdivide(curve, *split, to, tolerance, out);
}

void AddFacingNormals(MeshData& data, std::vector<uint32_t>& indices, uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vertex>& v = data.vertices;
    const Vec3 area = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Drops triangles with practically no area. They are expected: WallAt squeezes grid rows onto
    // a panel's edge, where they coincide.
    if (glm::dot(area, area) < 1e-13f) return;
    // Turns the triangle to face the way its normals point, so callers may list their points in
    // either direction.
    if (glm::dot(area, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace

// Returns one value more than the number of steps: from 0 to 1 in 2 steps gives 0, 0.5 and 1. The
// number must be at least 1, as 0 would divide zero by zero.
std::vector<float> Steps(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i <= steps; ++i)
        values.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    return values;
}

// Samples pointAt at each pair of u and v and joins neighbours with two triangles. Vertices are
// stored one u after another, so the next v is 1 further on and the next u is a whole stride
// further.
void AddPatch(MeshBuilder& mesh, const std::vector<float>& us, const std::vector<float>& vs, Look look,
              const std::function<SurfacePoint(float u, float v)>& pointAt) {
    MeshData data;
    for (const float u : us) {
        for (const float v : vs) {
            const SurfacePoint point = pointAt(u, v);
            data.vertices.push_back({point.position, point.normal, look.color});
        }
    }
    // The finish is the index of the submesh. Those before it stay empty and only keep the
    // numbering.
    data.submeshes.resize(static_cast<size_t>(look.finish) + 1);
    const auto stride = static_cast<uint32_t>(vs.size());
    for (uint32_t corner = 0; corner + stride < data.vertices.size(); ++corner) {
        // The last point of a row has no neighbour in v. With 3 us and 4 vs the stride is 4, and
        // corners 3 and 7 are skipped; without this, triangles would join the end of one row to
        // the start of the next.
        if ((corner + 1) % stride == 0) continue;
        AddFacingNormals(data, data.submeshes.back(), corner, corner + 1, corner + stride + 1);
        AddFacingNormals(data, data.submeshes.back(), corner, corner + stride + 1, corner + stride);
    }
    mesh.Append(data);
}

// Makes the same surface seen from behind. Vertices keep their order, so the old indices still
// fit; reading them backwards turns a, b, c into c, b, a and flips the facing. The submeshes are
// merged into the one for the new finish.
MeshData Reversed(const MeshData& data, Look look) {
    MeshData reversed;
    for (const Vertex& vertex : data.vertices)
        reversed.vertices.push_back({vertex.position, -vertex.normal, look.color});
    reversed.submeshes.resize(static_cast<size_t>(look.finish) + 1);
    std::vector<uint32_t>& indices = reversed.submeshes.back();
    for (const std::vector<uint32_t>& submesh : data.submeshes)
        indices.insert(indices.end(), submesh.rbegin(), submesh.rend());
    return reversed;
}

// Members are initialized in the order in which the class declares them, not in the order written
// here. WallStations reads the surface and the grain, and CabinStations also reads wallStations_
// through Stations, so the declarations must keep that order.
PanelCutter::PanelCutter(const CarShape& carShape, Grain carGrain)
    : surface(carShape),
      shape(surface.Shape()),
      cabin(surface),
      grain(carGrain),
      levels_(GridOf(grain).levels),
      across_(GridOf(grain).across),
      wallStations_(WallStations()),
      cabinStations_(CabinStations()) {}

int PanelCutter::ArchSteps() const { return GridOf(grain).archSteps; }

Span PanelCutter::Windscreen() const { return {shape.roofFrontZ, shape.cowlZ}; }

// Measured as fractions of the way from the cabin's rear foot to the roof's rear edge. With these
// at -1.8 and -0.8, the glass runs from -1.7 to -0.98, or from -1.6 to -1.08 on a working vehicle.
Span PanelCutter::RearScreen() const {
    const bool tall = shape.face == CarFace::Working;
    return {Lerp(shape.cabinRearZ, shape.roofRearZ, tall ? 0.2f : 0.1f),
            Lerp(shape.cabinRearZ, shape.roofRearZ, tall ? 0.72f : 0.82f)};
}

std::vector<float> PanelCutter::WallStations() const {
    const Grid grid = GridOf(grain);
    std::vector<float> stations;
    for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) {
        // Equal angles put the columns closer together towards the two ends of the arch, where its
        // edge is steepest. With 3 steps they lie at 1, 0.5, -0.5 and -1 times the radius.
        for (const float angle : Steps(0, kPi, grid.archSteps)) {
            stations.push_back(surface.AxleZ(end) + surface.ArchRadius() * std::cos(angle));
        }
        const std::vector<float> corner =
            Steps(surface.CornerStation(end), surface.EndStation(end, 0), grid.cornerSteps);
        stations.insert(stations.end(), corner.begin(), corner.end());
        if (HasCabin()) stations.push_back(surface.AxleZ(end) - SignOf(end) * (surface.ArchRadius() + kArchMargin));
    }
    // The two ends of the car were gathered one after the other, but Within needs rising values.
    std::ranges::sort(stations);
    return stations;
}

// Starts from the places where the outline or the glazing changes, which must have a column of
// their own, and adds more between them wherever the outline bends too much for the tolerance.
std::vector<float> PanelCutter::CabinStations() const {
    // The two places 0.002 apart at the front of the glass allow an abrupt change there. The gap
    // is wider than kSame, so Within keeps both, and too short for Subdivide to split.
    std::vector<float> breaks{
        shape.cabinRearZ,  RearScreen().from,     RearScreen().to, shape.glassFootZ,
        Windscreen().from, surface.GlassFrontZ(), shape.cowlZ,     surface.GlassFrontZ() + 0.002f};
    // Where the cabin reaches into the tail's corner, it has to follow the wall round it.
    for (const float station :
         Stations({surface.StationAtBelt(shape.cabinRearZ), surface.CornerStation(CarEnd::Rear)})) {
        if (grain > Grain::Far && shape.tail == CarTail::Liftgate) breaks.push_back(surface.WallPosition(station, 1).z);
    }
    std::ranges::sort(breaks);
    // Packs both heights into one curve over z, so a single test of distance covers the side and
    // the glass together.
    const auto outline = [this](float z) { return Vec3(z, surface.SideHeight(z), surface.GlassHeight(z)); };
    std::vector<float> stations = breaks;
    for (size_t i = 1; i < breaks.size(); ++i)
        Subdivide(outline, breaks[i - 1], breaks[i], GridOf(grain).tolerance, stations);
    std::ranges::sort(stations);
    return stations;
}

std::vector<float> PanelCutter::Stations(Span span) const { return Within(wallStations_, span); }
std::vector<float> PanelCutter::Across(Span span) const { return Within(across_, span); }

// Follows the given level but rises over a wheel arch: where the arch with its margin reaches
// 0.45, a level of 0.2 becomes 0.45. The returned function keeps a pointer to this cutter and must
// not outlive it.
PanelCutter::Edge PanelCutter::AboveArches(float level, float margin) const {
    return
        [=, this](float station) { return std::max(level, surface.LevelAt(station, surface.ArchY(station, margin))); };
}

void PanelCutter::Wall(MeshBuilder& mesh, Span stations, const Edge& low, const Edge& high, Look look,
                       float lift) const {
    WallAt(mesh, Stations(stations), low, high, look, lift);
}

void PanelCutter::WallAt(MeshBuilder& mesh, const std::vector<float>& stations, const Edge& low, const Edge& high,
                         Look look, float lift) const {
    // Starts inside out so that the first station sets both ends. The reach then covers the lowest
    // and the highest edge of the whole panel.
    Span reach{1, 0};
    for (const float station : stations)
        reach = {std::min(reach.from, low(station)), std::max(reach.to, high(station))};
    // The rows are shared by all columns, and a row outside a column's own edges is pressed onto
    // the nearer one. Where low is 0.45, the row at 0.26 lands on 0.45. If the edges cross, low
    // wins and the panel closes up.
    AddPatch(mesh, stations, Within(levels_, reach), look, [&](float station, float level) {
        return surface.Wall(station, std::max(low(station), std::min(level, high(station)))).Lifted(lift);
    });
}

void PanelCutter::Seam(MeshBuilder& mesh, float station, const Edge& low, const Edge& high) const {
    if (grain == Grain::Far) return;
    // A station is not always a metre of wall, notably round a corner, so the ratio is measured
    // over a small step. At 2 metres per station the strip reaches 0.002 stations to each side,
    // which makes it 0.008 wide.
    const float metresPerStation =
        glm::distance(surface.WallPosition(station, 1), surface.WallPosition(station + 0.01f, 1)) / 0.01f;
    const float reach = kSeamWidth / 2 / metresPerStation;
    // Lifted slightly off the wall, as the seam would otherwise lie in the same surface as the
    // panel and flicker.
    WallAt(mesh, {station - reach, station + reach}, low, high, CarLooks::kSeam, 0.003f);
}

void PanelCutter::LevelSeam(MeshBuilder& mesh, Span stations, const Edge& level) const {
    if (!HasCabin()) return;
    // Turns the width into levels: with the belt at 1.0 and the sill at 0.2, a seam of 0.008 is
    // 0.01 levels high.
    const float height = kSeamWidth / (shape.beltHeight - shape.sillHeight);
    Wall(
        mesh, stations, level, [&](float station) { return level(station) + height; }, CarLooks::kSeam, 0.003f);
}

// Covers the body from the foot of the screen to the end of the car, as a bonnet or a boot.
// Columns are in metres from the middle, which is why the fractions are first multiplied by the
// half width at the foot.
void PanelCutter::Deck(MeshBuilder& mesh, CarEnd end, Span x, Look look, float lift) const {
    const float footZ = end == CarEnd::Front ? shape.cowlZ : shape.cabinRearZ;
    const float footX = surface.Belt(footZ).x;
    // How far the foot of the screen at the middle of the car lies from its foot at the side. The
    // deck follows this as a parabola: with a bow of 0.2 and a half width of 0.7, it is shifted by
    // 0.18 at the middle, 0.135 at 0.35 and 0 at the side.
    const float bow = surface.Roof(footZ, 0).position.z - footZ;

    std::vector<float> columns = across_;
    for (float& column : columns) column *= footX;
    std::vector<float> stations = Stations({surface.StationAtBelt(footZ), surface.EndStation(end, 0)});
    AddPatch(mesh, stations, Within(columns, x), look, [&](float station, float column) {
        const Vec3 edge = surface.WallPosition(station, 1);
        // Where the body narrows towards its end, columns that would stick out are pulled in to
        // the wall.
        const float out = std::min(column, edge.x);
        // The deck ends just under the screen's foot, not in the cabin.
        const float screenZ = footZ + 0.9f * bow * std::max(0.0f, 1 - out * out / (footX * footX));
        return surface.Deck(out, end == CarEnd::Front ? std::max(edge.z, screenZ) : std::min(edge.z, screenZ))
            .Lifted(lift);
    });
}

void PanelCutter::Side(MeshBuilder& mesh, Span z, const Edge& low, const Edge& high, Look look, float lift) const {
    const std::vector<float> stations = Within(cabinStations_, z);
    // A panel higher than 0.1 somewhere gets a row in the middle to show the curve of the side;
    // thin strips such as frames do without.
    const bool tall = std::ranges::any_of(stations, [&](float at) { return high(at) - low(at) > 0.1f; });
    AddPatch(mesh, stations, Steps(0, 1, tall && HasCabin() ? 2 : 1), look,
             [&](float at, float up) { return surface.Side(at, Lerp(low(at), high(at), up)).Lifted(lift); });
}

void PanelCutter::Roof(MeshBuilder& mesh, Span z, Span across, Look look) const {
    AddPatch(mesh, Within(cabinStations_, z), Across(across), look,
             [this](float at, float out) { return surface.Roof(at, out); });
}

// The top edge of the inner door panel: 0.075 inwards from the belt and 0.015 down. The normal is
// flattened first, so the inward distance is purely horizontal.
Vec3 PanelCutter::LiningTop(float station) const {
    const Vec3 outwards = Normalized(surface.Wall(station, BodySurface::kShoulderLevel).normal * Vec3(1, 0, 1));
    return surface.WallPosition(station, 1) - outwards * kLiningDepth - kUp * 0.015f;
}

// Two strips that share the edge given by LiningTop: a ledge from the wall inwards, then a panel
// hanging straight down to bottomY. The second value of each patch is just 0 or 1 and picks one
// side of the strip.
void PanelCutter::Lining(MeshBuilder& mesh, Span stations, const Edge& bottomY, Look ledge, Look panel) const {
    const std::vector<float> places = Stations(stations);
    AddPatch(mesh, places, {0, 1}, ledge, [this](float station, float inner) {
        return SurfacePoint{inner > 0 ? LiningTop(station) : surface.WallPosition(station, 1), kUp};
    });
    AddPatch(mesh, places, {0, 1}, panel, [&](float station, float lower) {
        const Vec3 top = LiningTop(station);
        const Vec3 inwards = Normalized((top - surface.WallPosition(station, 1)) * Vec3(1, 0, 1));
        return SurfacePoint{{top.x, lower > 0 ? bottomY(station) : top.y, top.z}, inwards};
    });
}

// Closes the gap between the outer wall and the lining at a door's edge, from the given level up
// to the belt.
void PanelCutter::Jamb(MeshBuilder& mesh, float station, float level) const {
    const Vec3 inner = LiningTop(station);
    Points corners;
    for (const float up : Within(levels_, {level, 1})) {
        // Moves the edge 4 percent of the way to the lining, about 0.003 inwards, so it does not
        // lie exactly in the outer skin.
        corners.push_back(surface.WallPosition(station, up) + (inner - surface.WallPosition(station, 1)) * 0.04f);
    }
    corners.insert(corners.end(), {inner, {inner.x, corners.front().y, inner.z}});
    Use(mesh, {Finish::Paint, kWhite.Scaled(0.7f)}).Polygon(corners);
    // The same outline is added again in reverse, which makes the jamb visible from both sides.
    std::ranges::reverse(corners);
    mesh.Polygon(corners);
}

// Adds the panels and, in a car with a cabin, an inner skin made from a reversed copy of them.
void PanelCutter::AddLined(MeshBuilder& mesh, const MeshBuilder& panels, Look inside) const {
    mesh.Append(panels.Data());
    if (!HasCabin()) return;
    // Shrinking towards one point, unlike moving along the normals, keeps neighbouring linings joined.
    MeshData lining = Reversed(panels.Data(), inside);
    const Vec3 middle(0, shape.beltHeight, cabin.eye.z - 0.3f);
    // Moves each point 1.8 percent of its distance to the middle of the cabin, so a panel 1 metre
    // away gets its lining 0.018 further in.
    for (Vertex& vertex : lining.vertices) vertex.position = glm::mix(vertex.position, middle, 0.018f);
    mesh.Append(lining);
}
