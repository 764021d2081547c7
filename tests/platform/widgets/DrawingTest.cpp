/*
 * Checks what widgets look like by painting them into an image without a graphics card. Each test
 * builds widgets under the root, calls Paint, and then probes pixels, measures the lit area with
 * Ink, or reads the vertices and batches that Paint left in the shared canvas. Coordinates have y
 * pointing up, so a low y is near the bottom of the screen. The last tests use the SVG reader and
 * the atlas directly, without any widget.
 */
#include "CanvasImage.h"
#include "WidgetFixture.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleView.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/TextureView.h"
#include "platform/widgets/art/Artwork.h"
#include "support/CapturedLog.h"
#include "support/TestData.h"

namespace redoubt {
namespace {

constexpr Pixel kNothing{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kLit{255, 255, 255, 255};

class WidgetDrawing : public WidgetFixture {
protected:
    // Swaps in the sprites of the test data, which the names "frame", "corner", "spot" and
    // "sizeless" refer to.
    WidgetDrawing() { widgets.Art().Sprites() = SpriteLibrary(TestData("widgets")); }

    Sprite& AddSprite(Widget& parent, const Anchors& edges, std::string name) {
        Sprite& sprite = Add<Sprite>(parent, edges);
        sprite.SpriteName = std::move(name);
        return sprite;
    }

    Image Paint() {
        engine.Frame();
        // The canvas is reused, so the last frame's triangles have to go first. The new ones stay
        // until the next Paint, for tests that read the canvas itself.
        canvas.Clear();
        widgets.Draw(canvas);
        return PaintCanvas(canvas, screen.Size());
    }

    /// The box around everything that is not black.
    static Rect Ink(const Image& image) {
        Vec2 min(kInfinity), max(0);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // Goes by green alone, so pure red does not count. Tests use this to measure the
                // inside of a picture with a red border.
                if (image.At(x, y).g == 0) continue;
                min = glm::min(min, Vec2(x, y));
                // One past the pixel, so that a single lit pixel measures 1 by 1.
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Canvas canvas;
};

TEST_F(WidgetDrawing, ChildrenInheritAlphaAndClipButNotTint) {
    Sprite& parent = AddSprite(root, Box(10, 10, 40, 40), "");
    parent.Alpha = 0.4f;
    parent.Tint = kClear;
    parent.ClipsChildren = true;
    // The alphas multiply: 0.4 * 0.5 * 255 = 51. Had the parent's clear tint been passed on,
    // nothing would show. The child begins at 10 + 20 = 30 and is cut off at the parent's edge,
    // 50.
    AddSprite(parent, Box(20, 20, 90, 90), kSolidSprite).Tint = {0, 1, 0, 0.5f};
    const Image image = Paint();
    EXPECT_EQ(image.At(40, 40), (Pixel{0, 51, 0, 255}));
    ExpectRect(Ink(image), {30, 30, 20, 20});
}

TEST_F(WidgetDrawing, SlicedBordersKeepTheirSizeAndStayCrisp) {
    screen.Resize({400, 1440});
    Sprite& frame = AddSprite(root, Box(10.3f, 10, 100, 50), "frame");
    // A unit is two pixels here, so the left edge at 20.6 snaps to 21 and the right one to 221.
    // Ink skips the red border, 8 pixels on the left and 16 on the right: 21 + 8 = 29 and 221 - 16
    // = 205.
    ExpectRect(Ink(Paint()), {29, 28, 176, 84});
    frame.FlipX = true;
    const Image image = Paint();
    // The borders have changed sides, so the inside begins at 21 + 16 = 37 and is as wide as
    // before.
    ExpectRect(Ink(image), {37, 28, 176, 84});
    EXPECT_EQ(image.At(21, 20), kRed);
    EXPECT_EQ(image.At(20, 20), kNothing);
}

TEST_F(WidgetDrawing, PicturesStandUprightAndStretchOrKeepTheirShape) {
    Sprite& picture = AddSprite(root, Box(0, 0, 100, 100), "corner");
    Image image = Paint();
    // Red fills just the upper left quarter. The three probes surround the middle, so a shift by
    // one pixel or a picture upside down would fail.
    EXPECT_EQ(image.At(49, 50), kRed);
    EXPECT_EQ(image.At(50, 50), kGreen);
    EXPECT_EQ(image.At(49, 49), kGreen);

    picture.KeepAspect = picture.FlipY = true;
    image = Paint();
    // The picture is twice as wide as high, so it gets 100 by 50, centred in the height. Flipped,
    // its red quarter lies at the lower left.
    ExpectRect(Ink(image), {0, 25, 100, 50});
    EXPECT_EQ(image.At(10, 30), kRed);

    picture.SpriteName = "icon:stop";
    picture.Edges = Box(0, 0, 200, 96);
    // The icon is square, so it takes 96 by 96 from x = 52. Its shape fills the middle half of
    // that: 52 + 24 = 76.
    ExpectRect(Ink(Paint()), {76, 24, 48, 48});
}

TEST_F(WidgetDrawing, ClearMarginsAreLeftOutWithATexelToSpareAndFlipWithThePicture) {
    Sprite& picture = AddSprite(root, Box(0, 0, 100, 100), "spot");
    // Measures the triangles rather than the pixels they light, so it shows how much clear margin
    // is drawn. Reads what the latest Paint left behind and so must come after it.
    const auto drawn = [&] {
        Vec2 min(kInfinity), max(-kInfinity);
        for (const CanvasVertex& corner : canvas.Vertices()) {
            min = glm::min(min, corner.Position);
            max = glm::max(max, corner.Position);
        }
        return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    };
    ExpectRect(Ink(Paint()), {60, 70, 20, 20});
    // One texel more than the ink on each side, which is one pixel at this size.
    ExpectRect(drawn(), {59, 69, 22, 22});
    picture.FlipX = true;
    // Mirrored within the box of 100: the ink ended at 80 and now begins at 20.
    ExpectRect(Ink(Paint()), {20, 70, 20, 20});
    ExpectRect(drawn(), {19, 69, 22, 22});
}

TEST_F(WidgetDrawing, FillsShowTheirShare) {
    ProgressBar& bar = Add<ProgressBar>(root, Box(0, 0, 100, 100));
    bar.Foreground = AddSprite(bar, {}, kSolidSprite);
    // One probe in each quarter, clockwise from twelve o'clock.
    const glm::ivec2 probes[] = {{70, 80}, {70, 20}, {30, 20}, {30, 80}};
    // Each string has one sign for each probe, in their order. For example, 0.7 clockwise reaches
    // 252 degrees: the lower left probe lies at about 214 and is lit, the upper left one at about
    // 326 and is not.
    const std::tuple<FillMode, float, const char*> cases[] = {
        {FillMode::None, 0.35f, "..##"},      {FillMode::FromRight, 0.35f, "##.."},
        {FillMode::FromBottom, 0.3f, ".##."}, {FillMode::FromTop, 0.3f, "#..#"},
        {FillMode::Clockwise, 0, "...."},     {FillMode::Clockwise, 0.25f, "#..."},
        {FillMode::Clockwise, 0.7f, "###."},  {FillMode::CounterClockwise, 0.5f, "..##"},
        {FillMode::Clockwise, 1, "####"},     {FillMode::CounterClockwise, 0.7f, ".###"}};
    for (const auto& [fill, amount, expected] : cases) {
        bar.Foreground->Fill = fill;
        bar.SetValue(amount);
        const Image image = Paint();
        std::string lit;
        for (const glm::ivec2 probe : probes) lit += image.At(probe.x, probe.y) == kLit ? '#' : '.';
        EXPECT_EQ(lit, expected) << static_cast<int>(fill) << ' ' << amount;
    }
}

TEST_F(WidgetDrawing, ADisabledButtonChangesItsPictureAndDimsWhatIsOnIt) {
    Button& button = Add<Button>(root, Box(0, 0, 100, 100));
    button.DisabledSprite = "corner";
    button.DisabledTint = {1, 0.2f, 0, 1};
    AddSprite(button, Anchors::BottomBand(10), kSolidSprite);
    EXPECT_EQ(Paint().At(10, 90), kNothing);
    button.Interactable = false;
    const Image image = Paint();
    EXPECT_EQ(image.At(10, 90), kRed);
    // The button's tint also multiplies what lies on it: white times {1, 0.2, 0} gives {255, 51,
    // 0}, as 0.2 * 255 = 51.
    EXPECT_EQ(image.At(5, 5), (Pixel{255, 51, 0, 255}));
}

TEST_F(WidgetDrawing, TextLiesWhereItIsAlignedAndSharesOneBatchWithSprites) {
    Label& label = Add<Label>(root, Box(100, 100, 200, 60));
    label.Text = "HIGH 10";
    label.FontSize = 28;
    // Centred unless told otherwise: 100 + 200 / 2 and 100 + 60 / 2.
    EXPECT_LT(glm::distance(Ink(Paint()).Centre(), Vec2(200, 130)), 1.6f);
    label.Align = TextAlign::Right;
    EXPECT_NEAR(Ink(Paint()).Max().x, 299, 1.5f);

    AddSprite(root, Box(0, 0, 50, 50), "frame");
    AddSprite(root, Box(0, 0, 50, 50), "icon:home");
    Paint();
    // A batch has one texture, so letters, sprite and icon must come from the same one to be drawn
    // together.
    EXPECT_EQ(canvas.Batches().size(), 1u);
}

TEST_F(WidgetDrawing, ATextureIsStretchedCroppedOrRounded) {
    Image picture(4, 2, kGreen);
    // Only the first of four columns is red, so the stretched picture is red up to x = 25.
    picture.At(0, 0) = picture.At(0, 1) = kRed;
    TextureView& view = Add<TextureView>(root, Box(0, 0, 100, 100));
    view.Picture = std::make_shared<Texture>(picture);
    EXPECT_EQ(Paint().At(5, 50), kRed);
    // Cropping to a square leaves the two middle columns, both green. The circle has a radius of
    // 50 around the centre, so it includes (5, 50) but not the corner at (5, 5).
    view.Crop = view.Round = true;
    const Image image = Paint();
    EXPECT_EQ(image.At(5, 50), kGreen);
    EXPECT_EQ(image.At(5, 5), kNothing);
}

TEST_F(WidgetDrawing, ParticlesStartAtTheirWidget) {
    Add<ParticleView>(root, Box(800, 100, 200, 200)).Owner().Add<ParticleSystem>("sparkle").OnCanvas = true;
    engine.Run(0.1f);
    EXPECT_LT(glm::distance(Ink(Paint()).Centre(), Vec2(900, 200)), 60);
}

TEST_F(WidgetDrawing, ABakedPictureIsFoundByNameAndHasMipmapsOnlyWhereShrunk) {
    const TemporaryFolder content;
    // Lies in a subfolder and has a space in its name, yet is found by the bare file name.
    Image(4, 2, kGreen).Save(content / "baked/sprites/guns/long rifle.png");
    Image(400, 400, kGreen).Save(content / "baked/sprites/splash.png");
    widgets.Art().Sprites() = SpriteLibrary(content.Location());
    Sprite& rifle = AddSprite(root, Box(0, 0, 100, 100), "long rifle");
    rifle.KeepAspect = true;
    ExpectRect(Ink(Paint()), {0, 25, 100, 50});
    const auto hasMipmaps = [&] { return canvas.Batches().at(0).Picture->Mipmaps; };
    EXPECT_FALSE(hasMipmaps());

    // Drawn at a quarter of its size, then at its own.
    rifle.SpriteName = "splash";
    Paint();
    // The same picture gains mipmaps when shrunk and loses them when it is drawn at full size
    // again.
    EXPECT_TRUE(hasMipmaps());
    rifle.Edges = Box(0, 0, 400, 400);
    Paint();
    EXPECT_FALSE(hasMipmaps());
}

TEST_F(WidgetDrawing, BigPicturesThatAreNotShownAreLetGoOfPastTheBudgetAndReadAgain) {
    // Three pictures hold half the budget more than it allows.
    const int side = static_cast<int>(std::sqrt(Artwork::kBigPixelBudget / 2));
    const TemporaryFolder content;
    for (const char* name : {"a", "b", "c"})
        Image(side, side, kGreen).Save(content / "baked/sprites" / (name + std::string(".png")));
    widgets.Art().Sprites() = SpriteLibrary(content.Location());
    const auto shown = [&] {
        // Weak pointers watch the textures without keeping them alive. A picture that was dropped
        // and read again counts as expired too, because that makes a new texture.
        std::vector<std::weak_ptr<Texture>> pictures;
        for (const Canvas::Batch& batch : canvas.Batches())
            if (batch.Picture) pictures.push_back(batch.Picture);
        return pictures;
    };

    Sprite& sprite = AddSprite(root, Box(0, 0, 100, 100), "a");
    Paint();
    const std::weak_ptr<Texture> first = shown().at(0);
    for (const char* name : {"b", "c"}) {
        sprite.SpriteName = name;
        Paint();
    }
    const std::weak_ptr<Texture> last = shown().at(0);
    sprite.SpriteName = "b";
    // The canvas holds the textures it was last painted with. Painting "b" clears "c" from it, so
    // "c" can survive only because the artwork keeps it.
    Paint();
    EXPECT_TRUE(first.expired()) << "the longest unseen goes";
    EXPECT_FALSE(last.expired()) << "only as many as the budget needs";
    sprite.SpriteName = "a";
    ExpectRect(Ink(Paint()), {0, 0, 100, 100});

    // Whatever the last frame showed stays, over the budget or not.
    for (const char* name : {"b", "c"}) AddSprite(root, Box(0, 0, 100, 100), name);
    Paint();
    const std::vector<std::weak_ptr<Texture>> all = shown();
    // Clears the first painting's hold on the textures before they are checked.
    Paint();
    ASSERT_EQ(all.size(), 3u);
    for (const std::weak_ptr<Texture>& picture : all) EXPECT_FALSE(picture.expired());
}

TEST_F(WidgetDrawing, ASpriteThatIsMissingOrDamagedIsReportedOnce) {
    CapturedLog log;
    for (const char* name : {"absent", "absent", "icon:absent", "sizeless"}) AddSprite(root, {}, name);
    Paint();
    Paint();
    // Nothing is drawn in place of a picture that cannot be shown.
    EXPECT_TRUE(canvas.Vertices().empty());
    // Four sprites painted twice give three lines, one for each name.
    EXPECT_EQ(log.Lines.size(), 3u);
    // The quotes keep the line about "icon:absent" from being counted here.
    EXPECT_EQ(log.Count("\"absent\""), 1);
    EXPECT_EQ(log.Count("sizeless.svg"), 1);
}

TEST(Svg, AGradientSpansItsShape) {
    const Image image = Svg(TestData("widgets/sprites/ramp.svg")).Rasterize({10, 100});
    // The green runs from 255 to 0 over the height: three quarters of it, 191, are left at row 25
    // and one quarter, 64, at row 75.
    EXPECT_NEAR(image.At(5, 25).g, 191, 6);
    EXPECT_NEAR(image.At(5, 75).g, 64, 6);
}

TEST(Atlas, PicturesKeepTheirPixelsAcrossShelvesAndPages) {
    Atlas atlas;
    std::vector<std::pair<Patch, Pixel>> added;
    // The factors scatter the sizes, up to 330 by 200, and the red value tells the 119 pictures
    // apart.
    for (std::uint8_t i = 1; i < 120; ++i) {
        const Pixel color{i, 0, 0, 255};
        added.emplace_back(atlas.Add(Image(i * 37 % 330 + 1, i * 53 % 200 + 1, color), Atlas::Border::RepeatEdge),
                           color);
    }
    // Checked only after the last one is added, so that a picture written over an earlier one is
    // noticed.
    for (const auto& [patch, color] : added) {
        const Image& page = patch.Picture->Picture();
        const Vec2 size(page.Width(), page.Height());
        // Half a texel inwards from each edge: a picture that ends at 38 has 37 as its last texel.
        const glm::ivec2 first = patch.Uv.Min() * size + 0.5f, last = patch.Uv.Max() * size - 0.5f;
        EXPECT_EQ(page.At(first.x, first.y), color);
        EXPECT_EQ(page.At(last.x, last.y), color);
    }
}

TEST(Atlas, APictureIsOpaqueWithinItsInkAndATexelBeyond) {
    Image image(20, 10, {255, 255, 255, 0});
    EXPECT_EQ(OpaqueShare(image), Rect{});
    image.At(5, 3).a = 1;
    image.At(12, 6).a = 255;
    // Even an alpha of 1 counts. Columns 5 to 12 widen by one to 4 to 13, ten of twenty, which
    // gives 0.2 and 0.5; rows 3 to 6 become 2 to 7, which gives 0.2 and 0.6.
    ExpectRect(OpaqueShare(image), {0.2f, 0.2f, 0.5f, 0.6f});
    image.At(0, 0).a = image.At(19, 9).a = 9;
    // The extra texel stops at the border of the image.
    ExpectRect(OpaqueShare(image), {0, 0, 1, 1});
}

} // namespace
} // namespace redoubt
