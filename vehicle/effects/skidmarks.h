#pragma once

#include "vehicle/core/singleton.h"
#include "vehicle/effects/skid_mesh.h"

class MeshRenderer;

/// The marks on one kind of ground: a ring of sections, in which the newest replace the oldest, drawn as one mesh by
/// the renderer on the same object.
class Zolt_Skidmarks final : public Zolt_GenericComponent {
public:
    static constexpr int kNoMark = -1;

    bool asyncDrawing = false;  ///< A worker is building the mesh.
    Ref<MeshRenderer> meshFilter;
    std::shared_ptr<Mesh> mesh;
    int maxMarks = 1024;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;  ///< Between sections, in square metres.
    int numMarks = 0;          ///< Since the last `Clean`.
    std::vector<MarkSection> skidmarks;
    bool updated = false;

    /// Continues the strip that ends at `lastIndex`, or starts one for `kNoMark`. Returns the strip's new end.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex);
    void Clean();

    static void Describe(TypeBuilder<Zolt_Skidmarks>& type);

private:
    void OnCreate() override;
    void OnEnable() override { asyncDrawing = updated = false; }
    void OnDisable() override { asyncDrawing = updated = false; }
    void OnLateFrame() override;

    MarkSection& Section(int index) { return skidmarks[index % skidmarks.size()]; }
    void BuildOnWorker();
};

/// Keeps the scene's marks, one mesh for each entry of the ground materials.
class Zolt_SkidmarksManager final : public Zolt_Singleton<Zolt_SkidmarksManager> {
public:
    std::vector<Ref<Zolt_Skidmarks>> skidmarks;  ///< Empty where a ground takes no marks.
    std::vector<int> skidmarksIndexes;           ///< What each ground's last mark returned.

    /// As `Zolt_Skidmarks::AddSkidMark`. A call for another ground than the last call's ends the strip.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex, int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int groundIndex);

    static void Describe(TypeBuilder<Zolt_SkidmarksManager>& type);

private:
    void OnCreate() override;

    Ref<Zolt_Skidmarks> MarksOn(int groundIndex) const;

    int lastGroundIndex_ = 0;
};
