/*
 * Turns a ring of mark sections into a mesh of separate quads, using nothing but its arguments.
 * Sections find their predecessor by index and not by position, so the strips of several wheels
 * can lie interleaved in one ring.
 */
#include "vehicle/effects/skid_mesh.h"

#include "vehicle/core/events.h"

namespace {

/// Sections further apart than this belong to a car that was teleported in mid-skid.
constexpr float kLongestSegment = 10;

void AddEdges(std::vector<Vertex>& vertices, const MarkSection& section, float v) {
    const Color color = kBlack.WithAlpha(section.intensity);
    vertices.push_back({section.posl, section.normal, color, {0, v}});
    vertices.push_back({section.posr, section.normal, color, {1, v}});
}

}  // namespace

MeshData BuildSkidMesh(std::span<const MarkSection> ring, int numMarks) {
    const auto maxMarks = static_cast<int>(ring.size());
    const std::span used = ring.first(std::min(numMarks, maxMarks));
    MeshData mesh;
    std::vector<uint32_t>& indices = mesh.submeshes.emplace_back();
    mesh.vertices.reserve(4 * used.size());
    indices.reserve(6 * used.size());

    for (const MarkSection& section : used) {
        // An overwritten predecessor would join two unrelated strips. With 130 marks in a ring of
        // 128, slots 0 and 1 already hold marks 128 and 129, and predecessors up to 2 are refused.
        if (section.lastIndex < 0 || section.lastIndex <= numMarks - maxMarks) continue;
        const MarkSection& previous = ring[section.lastIndex % maxMarks];
        // A zero position or normal means a slot that was never written.
        if (IsZeroVector(previous.pos) || IsZeroVector(previous.normal)) continue;
        if (glm::distance(section.pos, previous.pos) >= kLongestSegment) continue;

        const auto v = static_cast<uint32_t>(mesh.vertices.size());
        AddEdges(mesh.vertices, previous, 0);
        AddEdges(mesh.vertices, section, 1);
        indices.insert(indices.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
    return mesh;
}
