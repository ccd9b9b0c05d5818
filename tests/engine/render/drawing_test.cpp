/*
 * Draws small scenes without a window and compares single pixels with the colours they should
 * have. The fixture starts the renderer on a screen of 128 by 128 and looks straight down from 20
 * m; a test adds squares, lamps, decals or shadows and asks for the colour at a point in the
 * world. Each question projects that point through the camera and captures a new frame, so a
 * change to a material, the environment or the quality shows in the next answer. The last test
 * instead reads textures back from the card.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/decal_projector.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "tests/support/render_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

auto Shows(Color color) {
    // Alpha is left out of the comparison, and 0.03 allows for about 8 of 255 levels.
    return testing::ResultOf([](Color seen) { return seen.ToVec3(); }, IsNear(color.ToVec3(), 0.03f));
}

/// A level square that faces up, with the top of a texture towards +z.
MeshData Square(float side) {
    MeshData data{.submeshes = {{0, 1, 2, 0, 2, 3}}};
    // The corners go clockwise as seen from above, which makes the upper side the front.
    for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        // v runs down the picture while z runs up it: uv (0, 0) on a side of 4 lands at (-2, 0,
        // 2), the top left as the camera sees it.
        data.vertices.push_back({.position = Vec3(uv.x - 0.5f, 0, 0.5f - uv.y) * side, .uv = uv});
    }
    return data;
}

Material Unlit(Color color) { return {.color = color, .shading = Shading::Unlit}; }

/// Red in its top left quarter, and green elsewhere.
std::shared_ptr<Texture> CornerTexture() {
    const auto paint = [](Vec2 uv) { return uv.x < 0.5f && uv.y < 0.5f ? kRed : kGreen; };
    // Without blending between texels the border between the colours stays sharp, so a sample near
    // it is still pure.
    return std::make_shared<Texture>(Image::Painted(8, 8, paint), TextureSampling{.filter = TextureFilter::Nearest});
}

/// The camera looks down on the origin from 20 m, with +z at the top of the picture.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        StartHeadlessRenderer();
        Screen::SetSize(128, 128);
        Quality::SetLevel(0);
    }

    Camera& AddCamera() {
        Camera& added = Spawn<Camera>();
        added.Owner().SetWorldPose({{0, 20, 0}, FromEuler(90, 0, 0)});
        // Without the sky, pixels where nothing is drawn are black, which the tests use to mean
        // that something is absent.
        added.drawSky = false;
        return added;
    }

    static MeshRenderer& AddSquare(Vec3 position, float side, Material material) {
        SceneObject& object = SceneObject::Create("Square");
        object.SetPosition(position);
        return MeshRenderer::AddTo(object, std::make_shared<Mesh>(Square(side)),
                                   {std::make_shared<Material>(std::move(material))});
    }

    static Color PixelAt(const Image& image, Vec2 point) {
        // Screen points count y from the bottom and images count rows from the top: on 128 rows, y
        // = 16 is row 111.
        return image.Pixel(static_cast<int>(point.x), image.Height() - 1 - static_cast<int>(point.y));
    }

    // Renders a whole frame at each call. To compare many points of one picture, capture once and
    // use PixelAt.
    Color ColorAt(Vec3 world) const { return PixelAt(Renderer::Capture(), camera.WorldToScreenPoint(world)); }
    float BrightnessAt(Vec3 world) const { return Luminance(ColorAt(world)); }

    static void MakeNight() {
        // The whole environment is replaced, so fields not named here go back to their defaults,
        // whatever a test set before.
        Environment::Current() = {.sunColor = kBlack, .skyLight = {0.2f, 0.2f, 0.2f}, .night = 1};
    }

    // As a member initialiser this runs before the constructor's body, so the camera exists before
    // the renderer is started and the screen gets its size.
    Camera& camera = AddCamera();
};

TEST_F(DrawingTest, MeshesFollowTheirObjectsAndTheirGeometry) {
    MeshRenderer& square = AddSquare({5, 0, 5}, 4, {.texture = CornerTexture(), .shading = Shading::Unlit});
    // The square covers 3 to 7 on both axes, so (4, 6) is in its top left quarter and (4, 4) below
    // that.
    EXPECT_THAT(ColorAt({4, 0, 6}), Shows(kRed));
    EXPECT_THAT(ColorAt({4, 0, 4}), Shows(kGreen));
    EXPECT_THAT(ColorAt({-4, 0, 4}), Shows(kBlack));

    square.Owner().SetPosition({500, 0, 0});
    Renderer::Capture();
    // Out of view, the square must be left out of the frame and not merely drawn where nobody sees
    // it.
    EXPECT_EQ(Renderer::LastFrame().triangles, 0);
    // A side of 1100 around x = 500 reaches back to x = -50. The square appears only if its bounds
    // are renewed together with its vertices.
    square.mesh->Set(Square(1100));
    EXPECT_THAT(ColorAt({0, 0, -5}), Shows(kGreen));
    square.SetEnabled(false);
    EXPECT_THAT(ColorAt({0, 0, -5}), Shows(kBlack));
}

TEST_F(DrawingTest, AMeshKeptOnTheCardOnlyComesBackForTheNextContext) {
    MeshRenderer& square = AddSquare({5, 0, 5}, 4, Unlit(kRed));
    square.mesh->KeepOnCardOnly();
    EXPECT_THAT(ColorAt({5, 0, 5}), Shows(kRed));
    // The copy in memory is gone after the first drawing, but the count of triangles must still be
    // known and the mesh must still draw.
    EXPECT_TRUE(square.mesh->Data().vertices.empty());
    EXPECT_EQ(square.mesh->TriangleCount(), 2);
    EXPECT_THAT(ColorAt({5, 0, 5}), Shows(kRed));

    // The card's copy is lost with the context, so the data has to be back in memory for the next
    // one to draw from.
    Renderer::Stop();
    Renderer::Start();
    const MeshData original = Square(4);
    ASSERT_EQ(square.mesh->Data().vertices.size(), original.vertices.size());
    EXPECT_EQ(square.mesh->Data().vertices[2].position, original.vertices[2].position);
    EXPECT_EQ(square.mesh->Data().vertices[2].uv, original.vertices[2].uv);
    EXPECT_EQ(square.mesh->Data().submeshes, original.submeshes);
    EXPECT_THAT(ColorAt({5, 0, 5}), Shows(kRed));
}

TEST_F(DrawingTest, BacksAreHiddenUnlessDoubleSidedAndMirroringKeepsTheFront) {
    MeshRenderer& square = AddSquare({}, 4, Unlit(kRed));
    // A negative scale reverses the winding of the triangles on the screen, which would make the
    // front count as the back if it were not allowed for.
    square.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt({}), Shows(kRed));
    square.Owner().SetEulerAngles({180, 0, 0});
    EXPECT_THAT(ColorAt({}), Shows(kBlack));
    square.materials[0]->doubleSided = true;
    EXPECT_THAT(ColorAt({}), Shows(kRed));
}

TEST_F(DrawingTest, LayersAndDetailRangesChooseWhatIsDrawn) {
    Quality::SetLevel(1);
    AddSquare({}, 4, Unlit(kRed)).maxDistance = 25;
    // Both squares are 20 m from the camera. The red one shows while 20 counts as less than 25;
    // level 0 has to shorten the ranges so far that the green one takes over.
    AddSquare({}, 4, Unlit(kGreen)).minDistance = 25;
    EXPECT_THAT(ColorAt({}), Shows(kRed));
    Quality::SetLevel(0);
    EXPECT_THAT(ColorAt({}), Shows(kGreen));
    camera.cullingMask = LayerMask::All().Without(Layer::Default);
    EXPECT_THAT(ColorAt({}), Shows(kBlack));
}

TEST_F(DrawingTest, MarkingsWinInTheSamePlaneAndBlendedSurfacesStackFarToNear) {
    // The nearest surface is added first, so the right result must come from sorting and not from
    // the order of creation.
    AddSquare({0, 2, 0}, 2, {.color = kGreen.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Alpha});
    AddSquare({0, 1, 0}, 6, {.color = kBlue, .blend = Blend::Additive});
    // It shares its plane with the white ground, and the depth bias decides which of them is seen.
    AddSquare({}, 12, {.color = kRed, .shading = Shading::Unlit, .depthBias = 1});
    AddSquare({}, 40, Unlit(kWhite));
    EXPECT_THAT(ColorAt({5, 0, 0}), Shows(kRed));
    EXPECT_THAT(ColorAt({2.5f, 0, 0}), Shows({1, 0, 1}));
    // Red plus blue is (1, 0, 1), and half green over that is (0.5, 0.5, 0.5). Blending the green
    // before the blue would give (0.5, 0.5, 1).
    EXPECT_THAT(ColorAt({}), Shows(kGrey));
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunEvenFromCastersOutOfView) {
    Environment::Current().sunDirection = glm::normalize(Vec3(1, 1, 0));
    AddSquare({}, 40, {.color = kGrey});
    // The roof is above the camera and outside its view. With the sun at 45 degrees, 30 m of
    // height move the shadow 30 m towards -x, from 25 to -5.
    MeshRenderer& roof = AddSquare({25, 30, 0}, 4, {});
    // Taken at level 0, where the roof casts no shadow, as a measure for the levels that do.
    const float sunny = BrightnessAt({-5, 0, 0});
    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        // In full shade the sky light is all that is left.
        EXPECT_THAT(ColorAt({-5, 0, 0}), Shows(kGrey * Environment::Current().skyLight));
        EXPECT_NEAR(BrightnessAt({5, 0, 0}), sunny, 0.01f) << "the ground must not shade itself";
    }
    roof.castShadows = false;
    EXPECT_NEAR(BrightnessAt({-5, 0, 0}), sunny, 0.01f);
}

TEST_F(DrawingTest, ShadowsFadeOutBeforeTheirRangeEndsInsteadOfStoppingAtAnEdge) {
    // Under a roof that covers everything, from a wide lens just above the ground, the shade thins out towards the end
    // of the shadows' reach with no step along the way.
    Environment::Current().sunDirection = kUp;
    AddSquare({}, 400, {.color = kGrey});
    // The roof faces upwards, so the camera below sees through its hidden back while the roof
    // still shades the ground.
    AddSquare({0, 60, 0}, 400, {});
    camera.Owner().SetPosition({0, 12, 0});
    camera.fieldOfView = 170;
    for (const int level : {1, 2}) {
        Quality::SetLevel(level);
        // One picture serves all the points, as asking for each colour separately would render a
        // frame per metre.
        const Image image = Renderer::Capture();
        const auto brightness = [&](float x) {
            return Luminance(PixelAt(image, camera.WorldToScreenPoint({x, 0, 0})));
        };
        const float shaded = brightness(2);
        const float sunny = Luminance(kGrey);
        ASSERT_LT(shaded, sunny * 0.7f);
        const float reach = Quality::Current().shadowDistance;
        EXPECT_GT(brightness(reach * 0.9f), sunny * 0.95f) << "at " << Quality::Current().name;
        for (float x = 2; x < reach; x += 1) {
            // No metre may bring back more than 30 percent of the difference between shade and
            // sun, which an abrupt end of the shadow would.
            EXPECT_LT(brightness(x + 1) - brightness(x), (sunny - shaded) * 0.3f)
                << "at " << x << " m, " << Quality::Current().name;
        }
    }
}

TEST_F(DrawingTest, AContactShadowDarkensTheGroundUnderAnUprightObject) {
    AddSquare({}, 40, Unlit(kWhite));
    ContactShadow& shadow = Spawn<ContactShadow>();
    shadow.size = {4, 12};
    shadow.opacity = 0.5f;
    // The shadow reaches 2 m to the sides and 6 m along z. Half opacity over white gives grey at z
    // = 3, while x = 3 is outside.
    EXPECT_THAT(ColorAt({0, 0, 3}), Shows(kGrey));
    EXPECT_THAT(ColorAt({3, 0, 0}), Shows(kWhite));
    // Leaning by 60 degrees, as when rolled over, the object must lose its shadow.
    shadow.Owner().SetEulerAngles({0, 0, 60});
    EXPECT_THAT(ColorAt({0, 0, 3}), Shows(kWhite));
}

TEST_F(DrawingTest, ARoundContactShadowLeavesTheCornersOfItsSquareLight) {
    AddSquare({}, 40, Unlit(kWhite));
    ContactShadow& shadow = Spawn<ContactShadow>();
    shadow.size = Vec2(4);
    // This corner point is within the square's half side of 2, but about 1.84 from the centre,
    // close to the rim of the circle.
    const float cornerOfOblong = BrightnessAt({1.3f, 0, 1.3f});
    shadow.round = true;
    EXPECT_LT(BrightnessAt({}), 0.5f);
    EXPECT_GT(BrightnessAt({1.3f, 0, 1.3f}), cornerOfOblong + 0.2f);
}

TEST_F(DrawingTest, SkyHazeAndReflectionsTakeTheEnvironmentsColours) {
    Environment::Current() = {.sunDisc = kClear, .zenith = kBlue, .horizon = kRed, .cloudCover = -1};
    EXPECT_THAT(Photograph({}, {0, 10, 1}).Pixel(64, 64), Shows(kBlue));
    // Row 70 is just below the middle of the picture, so the view there is slightly under the
    // horizon.
    EXPECT_THAT(Photograph({}, kForward).Pixel(64, 70), Shows(kRed));

    Material& paint = *AddSquare({}, 4, {.color = kBlack, .gloss = 1}).materials[0];
    // The black paint has no blue of its own; what is seen must be the zenith mirrored in it.
    EXPECT_GT(ColorAt({}).b, 0.1f);
    paint.gloss = 0;
    Environment::Current().hazeDistance = 20;
    // At 20 m, equal to the haze distance, half of the black surface is replaced by the red of the
    // horizon.
    EXPECT_THAT(ColorAt({}), Shows(kRed.Scaled(0.5f)));
}

TEST_F(DrawingTest, WhatStandsCloseBeforeTheSubjectIsStippledAndNothingElse) {
    camera.Owner().SetWorldPose({{0, 2, -10}, Quat()});
    camera.subject = {0, 2, 0};
    camera.subjectRadius = 1;
    const Quat upright = FromEuler(-90, 0, 0);  // Facing the camera.
    AddSquare({}, 8, Unlit(kGreen)).Owner().SetRotation(upright);
    // The red square stands 3 m in front of the camera and hides both the subject and the green
    // one behind it.
    AddSquare({0, 2, -7}, 8, Unlit(kRed)).Owner().SetRotation(upright);
    // The share of green in a square of pixels around the point where the line of sight meets the red square.
    const auto greenShare = [&](Vec3 onRed) {
        const Image image = Renderer::Capture();
        const Vec2 center = camera.WorldToScreenPoint(onRed);
        int green = 0;
        for (int y = -3; y <= 3; ++y) {
            for (int x = -3; x <= 3; ++x) green += PixelAt(image, center + Vec2(x, y)).g > 0.5f;
        }
        return static_cast<float>(green) / 49;
    };
    EXPECT_EQ(greenShare({0, 2, -7}), 0);
    camera.seeThroughReach = 9;
    // Green shows through most of the 49 pixels but not all, which tells a pattern of holes from a
    // surface left out entirely.
    EXPECT_THAT(greenShare({0, 2, -7}), testing::AllOf(testing::Gt(0.7f), testing::Lt(0.97f)));
    EXPECT_EQ(greenShare({0, 3.2f, -7}), 0) << "outside the cone towards the subject";
    // The red square is 3 m away, so a reach of 2 leaves it whole.
    camera.seeThroughReach = 2;
    EXPECT_EQ(greenShare({0, 2, -7}), 0) << "beyond the reach";
}

TEST_F(DrawingTest, LampsAndWindowsShineAtNightOnly) {
    AddSquare({}, 40, {.color = kGrey});
    AddSquare({0, 0.1f, -8}, 4, {.color = kBlack, .nightEmission = kWhite, .emissionMap = CornerTexture()});
    // The lamps are 8 m apart with a range of 6, and each point tested lies right below one of
    // them.
    for (const auto& [type, x] : {std::pair(LightType::Point, -8.0f), {LightType::Spot, 0}, {LightType::Pool, 8}}) {
        Light& light = Spawn<Light>();
        light.Owner().SetWorldPose({{x, 3, 5}, FromEuler(90, 0, 0)});
        light.type = type;
        light.range = 6;
    }
    // Compared exactly: by day a lamp may not add even one level of brightness.
    EXPECT_EQ(BrightnessAt({0, 0, 5}), BrightnessAt({}));
    EXPECT_THAT(ColorAt({-1, 0, -7}), Shows(kBlack));

    MakeNight();
    // This point is more than 7 m from the nearest lamp, beyond its range, so it shows the night's
    // own light.
    const float dark = BrightnessAt({0, 0, -2});
    for (const float x : {-8.0f, 0.0f, 8.0f}) EXPECT_GT(BrightnessAt({x, 0, 5}), dark + 0.15f) << x;
    // The point is 3 m to the side of a lamp 3 m up, 4.2 m away and 45 degrees off its axis.
    EXPECT_EQ(BrightnessAt({0, 0, 8}), dark) << "within the spot's range, but outside its cone";
    EXPECT_THAT(ColorAt({-1, 0, -7}), Shows(kRed));
}

TEST_F(DrawingTest, HoweverManyLampsShineOnASurfaceItNeverGlowsBeyondItsOwnColour) {
    constexpr Color kLawn{0.3f, 0.6f, 0.2f};
    AddSquare({}, 40, {.color = kLawn});
    MakeNight();
    for (int i = 0; i < 4; ++i) {
        Light& light = Spawn<Light>();
        // All four lamps share one place, so their light adds up at the origin.
        light.Owner().SetPosition({0, 1.5f, 0});
        light.range = 12;
    }
    const Color lit = ColorAt({});
    EXPECT_GT(lit.g, 0.4f) << "lit well";
    EXPECT_LE(lit.g, kLawn.g + 0.02f);
    EXPECT_LE(lit.r, kLawn.r + 0.02f);
    // Cutting off each channel at its limit separately would shift the ratio of red to green, so
    // the ratio is checked as well.
    EXPECT_NEAR(lit.r / lit.g, kLawn.r / kLawn.g, 0.08f) << "the same hue, not a paler and brighter green";
}

TEST_F(DrawingTest, ADecalLandsUprightInsideItsBoxOnTheChosenReceivers) {
    MeshRenderer& ground = AddSquare({}, 40, Unlit(kBlue));
    DecalProjector& decal = Spawn<DecalProjector>();
    decal.Owner().SetWorldPose({{0, 0.5f, 0}, FromEuler(90, 0, 0)});
    decal.size = {8, 8, 1};
    decal.material = std::make_shared<Material>(Material{.texture = CornerTexture(), .shading = Shading::Unlit});
    EXPECT_THAT(ColorAt({-2, 0, 2}), Shows(kRed));
    EXPECT_THAT(ColorAt({2, 0, 2}), Shows(kGreen));
    // The box ends at x = 4.
    EXPECT_THAT(ColorAt({5, 0, 2}), Shows(kBlue));
    decal.notOn = ground.Owner();
    EXPECT_THAT(ColorAt({2, 0, 2}), Shows(kBlue));
}

TEST_F(DrawingTest, ParticlesGlowsAndRainAreSeen) {
    ParticleEmitter& sparks = Spawn<ParticleEmitter>();
    sparks.startColor = kRed;
    sparks.startSize = 3;
    sparks.Emit(10);
    EXPECT_GT(ColorAt({}).r, 0.5f);
    sparks.Clear();

    MakeNight();
    Light& lamp = Spawn<Light>();
    lamp.glowSize = 4;
    EXPECT_GT(BrightnessAt({}), 0.5f);
    // The lamp must be off before the dry picture is taken, so that rain is the one setting that
    // differs between the two.
    lamp.SetEnabled(false);

    const Image dry = Renderer::Capture();
    Environment::Current().rain = 1;
    EXPECT_FALSE(std::ranges::equal(dry.Bytes(), Renderer::Capture().Bytes()));
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTextureUprightAndOnlyOnDemand) {
    // The marker covers x from -10 to 0 and z from 0 to 10, the top left quarter of the map's
    // view.
    Material& marker = *AddSquare({-5, 0, 5}, 10, {.color = kRed}).materials[0];
    // At night the sky light is just 0.2, yet the map is expected to show the marker's full
    // colour.
    MakeNight();
    Camera& map = AddCamera();
    // A disabled camera is not drawn with the frame, so its texture changes only when Render is
    // called.
    map.SetEnabled(false);
    map.orthographic = true;
    map.orthographicSize = 10;
    map.targetTexture = Texture::RenderTarget(16, 16);
    map.Render();
    Renderer::OnDrawOverlay().Add([&](DrawList& list) { list.AddRect({map.targetTexture}, {{}, {64, 64}}, kWhite); });
    // The texture fills 64 by 64 pixels from the bottom left of the screen, so (16, 48) is in its
    // top left quarter. A picture drawn upside down would show black here.
    EXPECT_THAT(PixelAt(Renderer::Capture(), {16, 48}), Shows(kRed));

    marker.color = kGreen;
    // The marker has changed, but the texture must keep the old picture until the camera renders
    // again.
    EXPECT_THAT(map.targetTexture->Read().Pixel(4, 4), Shows(kRed));
    EXPECT_EQ(map.targetTexture->Size(), Vec2(16, 16));
    map.Render();
    const auto copy = map.targetTexture->Copy();
    ASSERT_TRUE(copy->Resize(8, 8));
    EXPECT_THAT(copy->Read().Pixel(1, 1), Shows(kGreen));
    // The bottom left stays black, which shows that copying and resizing did not flip the picture.
    EXPECT_THAT(copy->Read().Pixel(1, 6), Shows(kBlack));

    // The target itself keeps what it drew across a change of size, and loses it with the context.
    ASSERT_TRUE(map.targetTexture->Resize(32, 32));
    EXPECT_THAT(map.targetTexture->Read().Pixel(2, 2), Shows(kGreen));
    Renderer::Capture();
    Renderer::Stop();
    Renderer::Start();
    // After the restart the target keeps its size but not its picture, which has to be rendered
    // again.
    const Image lost = map.targetTexture->Read();
    EXPECT_EQ(lost.Width(), 32);
    EXPECT_THAT(lost.Pixel(2, 2), Shows(kBlack));
}

TEST_F(DrawingTest, DrawListsAreClippedOnTheScreenAndHiddenInTheWorld) {
    const auto glyph = std::make_shared<Texture>(Image(3, 3, kWhite.WithAlpha(0.5f), PixelFormat::Alpha));
    Renderer::OnDrawOverlay().Add([&](DrawList& list) {
        // A radius of 16 on a square of 32 leaves a circle: (30, 30) is inside the square but 19.8
        // from its centre, so it is cut away.
        list.AddRect({.clip = Rect{{}, {32, 32}}, .clipRadius = 16}, {{}, {128, 128}}, kBlue);
        list.AddRect({.texture = glyph}, {{100, 0}, {128, 20}}, kWhite);
    });
    Renderer::OnDrawWorld().Add([](DrawList& list, const Camera&) {
        list.AddQuad(
            {},
            {{{{-4, 0, -4}, {}, kGreen}, {{-4, 0, 4}, {}, kGreen}, {{4, 0, 4}, {}, kGreen}, {{4, 0, -4}, {}, kGreen}}});
    });
    AddSquare({0, 1, 0}, 2, Unlit(kRed));

    const Image frame = Renderer::Capture();
    EXPECT_THAT(PixelAt(frame, {16, 16}), Shows(kBlue));
    EXPECT_THAT(PixelAt(frame, {30, 30}), Shows(kBlack));
    EXPECT_THAT(PixelAt(frame, {110, 10}), Shows(kGrey));
    EXPECT_THAT(ColorAt({3, 0, 0}), Shows(kGreen));
    // The red square is 1 m above the quad, so the list drawn into the world must be tested
    // against depth.
    EXPECT_THAT(ColorAt({}), Shows(kRed));
    // Writing through Edit has to send the texture to the card again, or the old half opacity
    // would stay.
    glyph->Edit() = Image(3, 3, kWhite, PixelFormat::Alpha);
    EXPECT_THAT(PixelAt(Renderer::Capture(), {110, 10}), Shows(kWhite));
}

/// Each level of a texture's mipmaps as the card holds it, read four bytes to a texel whatever its format.
std::vector<std::vector<uint8_t>> ReadLevels(GLuint texture, glm::ivec2 size) {
    std::vector<std::vector<uint8_t>> levels;
    const GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // The loop ends once a level of 1 by 1 has been read, so the texture must have all its levels.
    // A size of 64 by 16 gives seven.
    for (int level = 0;; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        levels.emplace_back(static_cast<size_t>(size.x) * size.y * 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, levels.back().data());
        if (size == glm::ivec2(1)) break;
        // The shorter side stays at 1 while the longer one is still being halved: 8 by 2, 4 by 1,
        // 2 by 1, 1 by 1.
        size = glm::max(size / 2, 1);
    }
    // The framebuffer object is deleted on return, so the window's is bound again first.
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    return levels;
}

TEST_F(DrawingTest, MipmapsMadeInMemoryAreTheDriversOwn) {
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Alpha}) {
        // The fixed seed gives the same bytes in each run, so a failure can be repeated.
        RandomStream dice(7);
        Image image(64, 16, kClear, format);
        for (uint8_t& byte : image.Bytes()) byte = static_cast<uint8_t>(dice.Range(0, 256));
        const std::shared_ptr<Texture> texture = std::make_shared<Texture>(image);
        GpuTexture::Bind(TextureUnit::Upload, *texture);
        GLint ours = 0;
        // The texture's name is read from the binding just made, so nothing may bind another
        // texture in between.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &ours);

        const GpuTexture driver(image, {.filter = TextureFilter::Linear});
        BindTexture(TextureUnit::Upload, driver.Name());
        // The driver fills the levels of a second texture with the same image, and all levels of
        // the two must then match byte for byte.
        glGenerateMipmap(GL_TEXTURE_2D);
        EXPECT_EQ(ReadLevels(static_cast<GLuint>(ours), {64, 16}), ReadLevels(driver.Name(), {64, 16}));
    }
}

}  // namespace
