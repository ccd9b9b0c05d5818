/*
 * Checks the components that feed the renderer, and some refusals of bad input, through their own
 * results and without looking at a drawn picture. Cameras choose the main one and convert between
 * screen and world, renderers hand out materials of their own, and emitters are run through
 * simulated time and counted.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "tests/support/engine_test.h"

namespace {

using RenderComponentsTest = EngineTest;

TEST_F(RenderComponentsTest, TheMainCameraHasTheHighestPriorityAndWasEnabledLast) {
    Camera& first = Spawn<Camera>();
    Camera& second = Spawn<Camera>();
    // Enabled last of the three, but it draws into a texture and so cannot be the main camera.
    Spawn<Camera>().targetTexture = Texture::RenderTarget(4, 4);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(false);
    // Switching off and on again makes this camera the one enabled last.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    second.priority = 1;
    EXPECT_EQ(Camera::Main(), &second);
    second.Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(RenderComponentsTest, ScreenPointsGoBothWays) {
    Camera& camera = Spawn<Camera>();
    camera.fieldOfView = 90;
    camera.Owner().SetWorldPose({{1, 2, 3}, FromEuler(0, 90, 0)});
    // Facing +x from (1, 2, 3), the point is 10 ahead, 5 up and 10 to the right. With 90 degrees
    // the half height at that depth is 10, so on a screen of 1280 by 720 it appears at 640 + 360
    // and 360 + 180.
    const Vec3 upAndRight{11, 7, -7};
    EXPECT_THAT(camera.WorldToScreenPoint(upAndRight), IsNear(Vec3(1000, 540, 10), 0.01f));
    EXPECT_LT(camera.WorldToScreenPoint({-9, 2, 3}).z, 0);
    EXPECT_THAT(camera.ScreenPointToRay({1000, 540}).direction, IsNear(Vec3(2, 1, -2) / 3.0f, 1e-3f));

    camera.orthographic = true;
    // Half the view's height is again 10 m, so the same pixel at depth 10 leads back to the same
    // point.
    camera.orthographicSize = 10;
    EXPECT_THAT(camera.ScreenToWorldPoint({1000, 540, 10}), IsNear(upAndRight, 0.01f));
}

TEST_F(RenderComponentsTest, AnOwnMaterialIsCopiedOnceAndNeverSharedWithACopyOfTheObject) {
    const auto shared = std::make_shared<Material>();
    MeshRenderer& renderer = MeshRenderer::AddTo(SceneObject::Create("Body"), nullptr, {shared, nullptr});
    renderer.OwnMaterial()->SetColor("_DiffuseColor", kBlack);
    EXPECT_EQ(shared->color, kWhite);
    EXPECT_EQ(renderer.OwnMaterial()->color, kBlack);
    // An empty slot stays empty instead of getting a material.
    EXPECT_EQ(renderer.OwnMaterial(1), nullptr);
    EXPECT_NE(CopyOf(Ref(renderer)).OwnMaterial(), renderer.OwnMaterial());
}

TEST_F(RenderComponentsTest, ParticlesLeaveAtTheirRateAndDieOut) {
    ParticleEmitter& emitter = Spawn<ParticleEmitter>([](ParticleEmitter& made) { made.burst = 5; });
    RunFor(0.52);
    // Five come from the burst and ten from the rate over 0.52 s.
    EXPECT_EQ(emitter.ParticleCount(), 15);
    EXPECT_THAT(emitter.Particles()[0].position, IsNear(Vec3(0, 0, 0.5f), 0.25f));
    emitter.emitting = false;
    RunFor(1.3);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(RenderComponentsTest, BadInputIsRefused) {
    // Index 2 asks for a third vertex where there are two.
    EXPECT_THROW(Mesh({.vertices = {{}, {}}, .submeshes = {{0, 1, 2}}}), std::out_of_range);
    EXPECT_FALSE(Texture::RenderTarget(4, 4)->Resize(0, 4));

    const TemporaryDirectory directory;
    EXPECT_TRUE(Image(2, 2).WritePng(directory.Path() / "picture.png"));
    EXPECT_FALSE(Image(2, 2).WritePng(directory.Path() / "missing" / "picture.png"));
    // This device opens normally and fails on writing, so the error shows only if the write itself
    // is checked.
    EXPECT_FALSE(Image(2, 2).WritePng("/dev/full"));
}

}  // namespace
