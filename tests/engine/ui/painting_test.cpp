/*
 * Checks what the UI paints by measuring triangles instead of looking at a picture. Overlay and
 * WorldSeenBy raise the renderer's events on an empty DrawList, and InkOf reduces the filled list
 * to an area and bounds. Screen canvases are measured in pixels, world canvases in metres and for
 * one camera at a time. No frames are run here, so tests of covered labels call Ui::UpdateLayout
 * after they add, show or hide panels, and read Covered after drawing.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace {

class PaintingTest : public UiTest {
protected:
    /// A world canvas a metre square, which an image fills.
    Canvas& SpawnCard(bool faceCamera = true) {
        auto& card = Spawn<Canvas>([](Canvas& canvas) { canvas.space = CanvasSpace::World; });
        card.faceCamera = faceCamera;
        // At this scale a canvas unit is a centimetre, so the card is 100 units a side.
        card.Owner().SetLocalScale(Vec3(0.01f));
        card.Owner().Add<UiImage>();
        return card;
    }
};

DrawList Overlay() {
    DrawList list;
    Renderer::OnDrawOverlay().Raise(list);
    return list;
}

DrawList WorldSeenBy(const Camera& camera) {
    DrawList list;
    Renderer::OnDrawWorld().Raise(list, camera);
    return list;
}

struct Ink {
    /// Square pixels, weighted by opacity.
    float area = 0;
    Bounds bounds;
};

// Three indices make a triangle, whose area is half the length of the cross product of two sides,
// times the mean opacity of its corners. Overlapping triangles count twice, and clear ones add no
// area but still widen the bounds. An empty list leaves the bounds empty.
Ink InkOf(const DrawList& list) {
    Ink ink;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
        const Vec3 normal =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        ink.area += glm::length(normal) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
        for (const size_t n : {0, 1, 2}) ink.bounds.Include(corner(n).position);
    }
    return ink;
}

TEST_F(PaintingTest, AFillCoversItsShareFromItsOwnSide) {
    UiImage& disc = *Panel(canvas_, {}, {200, 200}).Get<UiImage>();
    disc.cornerRadius = kFullyRound;
    // The last column is the centre of the part that is filled. Half from the left spans x from 0
    // to 100, so its centre is at 50; a reversed vertical fill starts at the top. A radial fill
    // runs clockwise from the top, so a quarter lies at the upper right, and 0.9 already reaches
    // all four sides of the disc.
    const std::tuple<FillMethod, bool, float, Vec3> kFills[] = {
        {FillMethod::None, false, 1, {100, 100, 0}},       {FillMethod::Horizontal, false, 0.5f, {50, 100, 0}},
        {FillMethod::Vertical, true, 0.5f, {100, 150, 0}}, {FillMethod::Radial, false, 0.25f, {150, 150, 0}},
        {FillMethod::Radial, true, 0.25f, {50, 150, 0}},   {FillMethod::Radial, false, 0.9f, {100, 100, 0}}};
    for (const auto& [method, reversed, amount, center] : kFills) {
        disc.fillMethod = method;
        disc.fillReversed = reversed;
        disc.fillAmount = amount;
        const Ink ink = InkOf(Overlay());
        EXPECT_NEAR(ink.area / (kPi * 100 * 100), amount, 0.005f);
        EXPECT_THAT(ink.bounds.Center(), IsNear(center, 1.0f));
    }
}

TEST_F(PaintingTest, GroupsFadeTheirChildrenAndMasksClipThem) {
    SceneObject& window = Panel(canvas_, {10, 10}, {100, 100});
    window.Get<UiImage>()->color = kClear;
    window.Add<CanvasGroup>().alpha = 0.5f;
    window.Add<RectMask>();
    Panel(window, {90, 0}, {20, 20});
    Panel(window, {300, 0}, {20, 20});

    const DrawList list = Overlay();
    // The first child sticks out of the window by half, yet counts in full: 20 * 20 * 0.5 = 200.
    // Its triangles are not cut; the batch carries the clip rectangle instead. The second child
    // lies wholly outside and adds nothing, as does the clear window.
    EXPECT_NEAR(InkOf(list).area, 200, 0.1f);
    EXPECT_EQ(list.Batches().at(0).style.clip, (Rect{{10, 10}, {110, 110}}));
}

TEST_F(PaintingTest, ALongTextShrinksIntoItsRectangleEvenAfterTheAtlasHasFilled) {
    auto& label = canvas_.AddChild("Label").Add<Text>();
    label.text = "Quick wagons jump";
    label.Rectangle().Resize({4000, 200});
    const auto firstAtlas = Overlay().Batches().at(0).style.texture;
    // These drawings serve only to add glyphs in ten sizes, which must fill the atlas that the
    // label began with.
    for (int size = 200; size < 210; ++size) {
        label.fontSize = static_cast<float>(size);
        Overlay();
    }
    label.Rectangle().Resize({120, 200});

    const DrawList list = Overlay();
    EXPECT_NE(list.Batches().back().style.texture, firstAtlas);
    EXPECT_NEAR(InkOf(list).bounds.Size().x, 118, 4);
}

TEST_F(PaintingTest, AWorldCanvasFacesTheCamerasThatCanSeeIt) {
    auto& camera = Spawn<Camera>();
    camera.Owner().SetWorldPose({{-10, 0, 0}, FromEuler(0, 90, 0)});
    Canvas& sign = SpawnCard();
    const auto seen = [&] { return InkOf(WorldSeenBy(camera)).bounds; };

    // The camera looks along x, so a card turned towards it spans y and z; one left unturned would
    // span x and y.
    EXPECT_THAT(seen().Size(), IsNear(Vec3(0, 1, 1), 0.05f));
    EXPECT_TRUE(Overlay().Indices().empty());
    sign.maxDistance = 9;
    EXPECT_TRUE(seen().IsEmpty());
    // Brings the sign back within range from 10 m, so that only the culling mask can hide it next.
    sign.maxDistance = 90;
    camera.cullingMask = LayerMask::All().Without(Layer::Default);
    EXPECT_TRUE(seen().IsEmpty());
}

TEST_F(PaintingTest, AWorldCanvasWithALeastScreenScaleGrowsAboutItsOriginOnlyFromAfar) {
    auto& camera = Spawn<Camera>();
    Canvas& card = SpawnCard();
    card.minScreenScale = 0.3f;  // Reached 21 m away.
    card.Rectangle().pivot = Anchor::kBottom;
    const auto seenFrom = [&](float distance) {
        camera.Owner().SetWorldPose({{0, 0, -distance}, {}});
        return InkOf(WorldSeenBy(camera)).bounds;
    };

    EXPECT_THAT(seenFrom(10).Size(), IsNear(Vec3(1, 1, 0), 0.05f));
    // Beyond 21 m the card grows with the distance, to about 40 / 21 = 1.9 m here. With the pivot
    // at its bottom edge it grows upwards only.
    const Bounds at40 = seenFrom(40);
    EXPECT_GT(at40.Size().y, 1.5f);
    EXPECT_NEAR(seenFrom(80).Size().y, 2 * at40.Size().y, 0.01f) << "the same size on the screen";
    EXPECT_NEAR(at40.min.y, 0, 0.05f) << "it stands where it stood";
}

TEST_F(PaintingTest, AWorldCanvasWithAMostScreenScaleShrinksAboutItsOriginOnlyUpClose) {
    auto& camera = Spawn<Camera>();
    Canvas& card = SpawnCard();
    card.maxScreenScale = 1.2f;  // Reached 5 m away.
    card.Rectangle().pivot = Anchor::kBottom;
    const auto seenFrom = [&](float distance) {
        camera.Owner().SetWorldPose({{0, 0, -distance}, {}});
        return InkOf(WorldSeenBy(camera)).bounds;
    };

    EXPECT_THAT(seenFrom(10).Size(), IsNear(Vec3(1, 1, 0), 0.05f));
    // Nearer than 5 m the card shrinks with the distance, to about 2 / 5 = 0.4 m here.
    const Bounds at2 = seenFrom(2);
    EXPECT_LT(at2.Size().y, 0.5f);
    EXPECT_NEAR(seenFrom(1).Size().y, at2.Size().y / 2, 0.01f) << "the same size on the screen";
    EXPECT_NEAR(at2.min.y, 0, 0.05f) << "it stands where it stood";
}

TEST_F(PaintingTest, AFloatingLabelHidesUnderWhatWouldCatchAPointerOnTheScreen) {
    auto& camera = Spawn<Camera>();
    camera.Owner().SetWorldPose({{0, 0, -10}, {}});
    Canvas& label = SpawnCard(true);
    Canvas& fixed = SpawnCard(false);
    const auto seen = [&] { return InkOf(WorldSeenBy(camera)).area > 0; };
    // A dialog in the middle of the screen, a button in a corner, and a strip that lets pointers through.
    SceneObject& dialog = Panel(canvas_, {600, 320}, {80, 80});
    Panel(canvas_, {0, 0}, {100, 100});
    Panel(canvas_, {0, 340}, {1280, 40}).Get<UiImage>()->blocksPointer = false;
    Ui::UpdateLayout();

    // Leaves the label alone in the world, so that any ink is its own. It stands at the middle of
    // the screen, pixel (640, 360), under both the dialog and the strip.
    fixed.Owner().SetActive(false);
    EXPECT_FALSE(seen());
    EXPECT_TRUE(label.Covered());
    dialog.SetActive(false);
    Ui::UpdateLayout();
    EXPECT_TRUE(seen());
    EXPECT_FALSE(label.Covered());

    dialog.SetActive(true);
    Ui::UpdateLayout();
    label.Owner().SetActive(false);
    fixed.Owner().SetActive(true);
    EXPECT_TRUE(seen()) << "a sign fixed in the world is not a label";
}

/// The glyph's pixels in its atlas, and where it stands.
std::pair<std::vector<uint8_t>, Rect> Field(Glyph glyph, bool outline) {
    const GlyphPicture picture = Fonts::Rasterize(glyph, {.outline = outline});
    const Image atlas = picture.atlas->Read();
    // Rounding outwards takes in pixels that the glyph's rectangle covers only in part. The atlas
    // is read as one byte a pixel, row by row.
    const glm::ivec2 first(glm::floor(picture.uv.min * Vec2(atlas.Width(), atlas.Height())));
    const glm::ivec2 end(glm::ceil(picture.uv.max * Vec2(atlas.Width(), atlas.Height())));
    std::vector<uint8_t> pixels;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) pixels.push_back(atlas.Bytes()[y * atlas.Width() + x]);
    }
    return {pixels, picture.bounds};
}

TEST_F(PaintingTest, AFieldRenderedAheadOnAnotherThreadIsTheOneThatWouldBeRenderedWhenDrawn) {
    const std::array characters{U'R', U'g', U'7'};
    std::vector<std::pair<std::vector<uint8_t>, Rect>> drawn;
    for (const char32_t character : characters) {
        for (const bool outline : {false, true})
            drawn.push_back(Field(Fonts::Character(FontWeight::ExtraBold, character), outline));
    }

    // The first round rendered each field on demand. Starting afresh keeps the second from finding
    // those pictures, so what it reads has to come from PrepareField.
    Restart();
    for (const char32_t character : characters) {
        for (const bool outline : {false, true})
            Fonts::PrepareField(Fonts::Character(FontWeight::ExtraBold, character), outline);
    }
    // Counts through drawn in the order in which it was filled, so both rounds must nest their
    // loops alike.
    size_t next = 0;
    for (const char32_t character : characters) {
        for (const bool outline : {false, true}) {
            const auto [pixels, bounds] = Field(Fonts::Character(FontWeight::ExtraBold, character), outline);
            EXPECT_EQ(pixels, drawn[next].first) << static_cast<char>(character) << outline;
            EXPECT_THAT(bounds, Spans(drawn[next].second.min, drawn[next].second.max));
            ++next;
        }
    }
}

TEST_F(PaintingTest, OfFloatingLabelsThatOverlapOnTheScreenOnlyTheNearestIsDrawn) {
    auto& camera = Spawn<Camera>();
    camera.Owner().SetWorldPose({{0, 0, -10}, {}});
    const auto addLabel = [this](Vec3 position) -> Canvas& {
        Canvas& label = SpawnCard();
        label.Owner().SetWorldPose({position, {}});
        return label;
    };
    // Each is a metre square: the far one peeps out from behind the near one, the aside one stands clear of both.
    Canvas& far = addLabel({0.5f, 0.2f, 5});
    Canvas& near = addLabel({0, 0, 0});
    Canvas& aside = addLabel({-3, 0, 0});
    // A panel that lets pointers through but tells the player something, over the far right of the screen.
    Panel(canvas_, {1180, 0}, {100, 720}).Get<UiImage>()->blocksPointer = false;
    Ui::UpdateLayout();
    const auto draw = [&] { return InkOf(WorldSeenBy(camera)).area; };

    const float both = draw();
    EXPECT_FALSE(near.Covered());
    EXPECT_FALSE(aside.Covered());
    EXPECT_TRUE(far.Covered()) << "a label behind a nearer one would leave neither legible";
    near.Owner().SetActive(false);
    // Half of both is the ink of one label. More than 1.2 times that cannot come from the aside
    // label alone, so the far one must be drawn too.
    EXPECT_GT(draw(), both / 2 * 1.2f) << "the far label shows once the near one has gone";
    EXPECT_FALSE(far.Covered());

    far.Owner().SetWorldPose({{9.5f, 0, 0}, {}});
    aside.Owner().SetActive(false);
    EXPECT_GT(draw(), 0) << "a panel that lets pointers through covers nothing unless told to";
    // The last child is the panel added above. Only its flag changes and no rectangle moves, so
    // the layout is not updated again.
    canvas_.Child(canvas_.ChildCount() - 1).Get<UiImage>()->coversLabels = true;
    EXPECT_EQ(draw(), 0);
    EXPECT_TRUE(far.Covered());
}

TEST_F(PaintingTest, AWorldCanvasThatShowsThroughAllElseIsDrawnAfterNearerOnes) {
    auto& camera = Spawn<Camera>();
    camera.Owner().SetWorldPose({{0, 0, -10}, {}});
    // The canvas on top is both farther away and added first, so neither drawing from far to near
    // nor keeping the order of creation would put it last.
    const auto addCanvas = [this](float z, bool onTop) {
        Canvas& canvas = SpawnCard(false);
        canvas.alwaysOnTop = onTop;
        canvas.Owner().SetWorldPose({{0, 0, z}, {}});
    };
    addCanvas(5, true);  // Behind the board that it has to show through.
    addCanvas(0, false);
    const DrawList list = WorldSeenBy(camera);

    // The two differ in their depth test and so cannot share a batch; with fewer than two, front
    // and back would not be separate canvases.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_TRUE(list.Batches().front().style.depthTest);
    EXPECT_FALSE(list.Batches().back().style.depthTest);
}

}  // namespace
