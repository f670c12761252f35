/*
 * Draws small scenes into a window of 200 by 100 pixels, reads the picture back and compares
 * single pixels with colours worked out by hand. The fixture supplies the camera, Square puts a
 * tinted sprite on an object, and ColourAt reads a pixel in the same form as the colour constants.
 * Further tests compare two ways of making the same picture, measure the spacing of rasterised
 * letters, and search the SVG sources for features the loader cannot draw.
 */
#include <array>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Raster.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

struct RenderTest : EngineTest {
    RenderTest() {
        engine.Resize(200, 100);
        // The view is 2 units high and so 4 wide, at 50 pixels to the unit, with the world's
        // origin at pixel (100, 50). An object at (-1, 0) has its middle at pixel (50, 50).
        camera.orthographicSize = 1;
        camera.background = Color::Hex(kBlue);
    }

    /// One unit a side.
    static SpriteRenderer& Square(Object& object, unsigned tint, int order) {
        auto& square = object.Add<SpriteRenderer>(
            Sprite::FromSvg("square",
                            R"(<svg width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)"),
            order);
        // The drawing is plain white, so the tint alone decides the colour seen.
        square.color = Color::Hex(tint);
        return square;
    }

    /// From the top left.
    static unsigned ColourAt(const Pixels& pixels, int x, int y) {
        // Four bytes to a pixel, row after row. Alpha is left out of the result, so a clear pixel
        // and a black one can read the same.
        const std::uint8_t* pixel = &pixels.rgba[4 * (y * pixels.width + x)];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

TEST_F(RenderTest, LayersGroupsAndClipsDecideWhatIsSeen) {
    Square(Scene::Create("Front").At({-1, 0}), kRed, 1);
    Object& group = Scene::Create("Group").At({-0.5f, 0});
    group.Add<SortingGroup>();
    // The 99 counts only inside the group. Front covers pixels 25 to 75 and this square 50 to 100,
    // so at 60, where they overlap, Front still wins.
    Square(group.AddChild(), kGreen, 99);
    // The window takes the top right corner, x from 150 to 200 and y from 0 to 50. The huge box
    // inside it would cover the whole picture if it were not clipped.
    Object& window = Canvas::Create("Canvas").AddChild().Spanning({0.75f, 0.5f}, {1, 1});
    window.Add<SortingGroup>().clips = true;
    window.AddChild().Sized({5000, 5000}).Add<Box>(kWhite);
    Frame();

    const Pixels shot = engine.Screenshot();
    EXPECT_EQ(ColourAt(shot, 60, 50), kRed);
    EXPECT_EQ(ColourAt(shot, 90, 50), kGreen);
    EXPECT_EQ(ColourAt(shot, 175, 25), 0xffffffu);
    EXPECT_EQ(ColourAt(shot, 175, 75), kBlue);
}

TEST_F(RenderTest, ATurnedCameraFillsOnlyItsViewportAndCapturesAtAnySize) {
    Square(Scene::Create("Above").At({0, 1}), kRed, 0);
    camera.viewport = {{0.5f, 0}, {1, 1}};
    camera.object().SetLocalRotation(90);
    Frame();

    // The viewport is the right half, with its middle at (150, 50). After a quarter turn the
    // camera's right is the world's up, so one unit up lands 50 pixels to the right, at 200.
    EXPECT_NEAR(glm::distance(camera.WorldToScreen({0, 1}), Vec2(200, 50)), 0, 1e-3);
    const Pixels shot = engine.Screenshot();
    EXPECT_EQ(ColourAt(shot, 50, 50), 0u);
    EXPECT_EQ(ColourAt(shot, 110, 50), kBlue);
    EXPECT_EQ(ColourAt(shot, 190, 50), kRed);
    // A capture fills its whole picture, not just the viewport's half. At 20 pixels to the unit,
    // pixel 38 is 0.9 units from the middle, inside the red square.
    EXPECT_EQ(ColourAt(camera.Capture(40, 40), 38, 20), kRed);
}

TEST_F(RenderTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingItAll) {
    SpriteRenderer& moving = Square(Scene::Create("Moving"), kRed, 1);
    SpriteRenderer& other = Square(Scene::Create("Other").At({0.4f, 0.2f}), kGreen, 0);
    // One change for each kind: place and turn, order, colour, visibility. They add up, each
    // starting from what the last one left, and the squares overlap so that a change of order can
    // be seen.
    const std::function<void()> changes[] = {
        [&] {
            moving.object().At({-0.37f, 0.11f}).SetLocalRotation(20);
        },
        [&] { other.sortingOrder = 2; },
        [&] { other.color.a = 0.5f; },
        [&] { moving.SetVisible(false); },
    };
    Frame();
    for (const auto& change : changes) {
        const Pixels before = engine.Screenshot();
        change();
        const Pixels patched = engine.Screenshot();
        // A capture of another size makes the next one start from nothing.
        camera.Capture(100, 50);
        // Without this, a change that altered nothing on screen would pass the comparison below
        // and prove nothing.
        EXPECT_NE(patched.rgba, before.rgba);
        EXPECT_EQ(patched.rgba, engine.Screenshot().rgba);
    }
}

TEST_F(RenderTest, AShapeWithAColourAtEachCornerBlendsThemAcrossIt) {
    // Red down the left side and blue down the right: the fan's two triangles must agree along their diagonal.
    struct Shape final : Drawable {
        void Draw(Painter& painter, const Bounds& rect) const override {
            const std::array corners{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
            // Paired with the corners by index, which run round the edge: red belongs to the first
            // and the last.
            const std::array colors{Color::Hex(kRed), Color::Hex(kBlue), Color::Hex(kBlue), Color::Hex(kRed)};
            painter.FillConvex(corners, colors);
        }
    };
    Canvas::Create("Canvas").AddChild().Spanning({0, 0}, {1, 1}).Add<Shape>();
    camera.background = kBlack;
    Frame();

    const Pixels shot = engine.Screenshot();
    for (const int y : {20, 50, 80}) {
        for (const int x : {10, 100, 190}) {
            const unsigned pixel = ColourAt(shot, x, y);
            // At x = 10 the share is 0.05, so red should be about 242 and blue about 13.
            const float share = static_cast<float>(x) / 200;
            EXPECT_NEAR(static_cast<float>(pixel >> 16), 255 * (1 - share), 6) << x << ", " << y;
            EXPECT_NEAR(static_cast<float>(pixel & 0xff), 255 * share, 6) << x << ", " << y;
            EXPECT_EQ(pixel >> 8 & 0xff, 0u);
        }
    }
}

TEST_F(RenderTest, APictureOfManyTexturesDrawnInPartsLeavesNoneOut) {
    // Two hundred squares ten pixels a side, each with a texture and a colour of its own.
    constexpr int kColumns = 20, kRows = 10;
    // The largest values are 19 * 12 = 228 and 9 * 25 = 225, so each fits its byte and no two
    // tiles share a colour.
    const auto tint = [](int column, int row) { return unsigned(column * 12) << 16 | unsigned(row * 25) << 8 | 0x80; };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string name = fmt::format("tile{}_{}", column, row);
            // Steps of 0.2 units are 10 pixels. The first tile, at (-1.9, 0.9), has its middle at
            // pixel (5, 5), which is where the loop below looks.
            Scene::Create(name)
                .At({-1.9f + 0.2f * static_cast<float>(column), 0.9f - 0.2f * static_cast<float>(row)})
                .Add<SpriteRenderer>(Sprite::FromSvg(
                    name, R"(<svg width="20" height="20"><rect width="20" height="20" fill="#fff"/></svg>)"))
                .color = Color::Hex(tint(column, row));
        }
    }
    Frame();

    const Pixels shot = engine.Screenshot();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            EXPECT_EQ(ColourAt(shot, 10 * column + 5, 10 * row + 5), tint(column, row)) << column << ", " << row;
}

TEST_F(RenderTest, PicturesBegunBeforeTheWindowOpensAreShownInItsFirstFrame) {
    Square(Scene::Create("Left").At({-0.5f, 0}), kRed, 0);
    Frame();
    // Only the left square exists at this point. The right one gets a sprite under another name,
    // so the first picture mixes what was prepared with what was not.
    engine.PrepareDraw();
    // The next picture wants one more, which is made the usual way.
    Square(Scene::Create("Right").At({0.5f, 0}), kGreen, 0).sprite =
        Sprite::FromSvg("other", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
    Frame();

    const Pixels shot = engine.Screenshot();
    EXPECT_EQ(ColourAt(shot, 75, 50), kRed);
    EXPECT_EQ(ColourAt(shot, 125, 50), kGreen);
    EXPECT_EQ(ColourAt(shot, 10, 50), kBlue);
}

TEST_F(RenderTest, ALargePictureMadeInBandsIsThePictureMadeWhole) {
    // The last drawing has a viewBox that starts away from zero and is enlarged four times (800 /
    // 200), so a band that mishandled either would show its shapes in the wrong place.
    const Sprite pictures[] = {
        Sprite::Load("zindle/paintwork"),
        Sprite::Load("arenas/scenery/sunburst"),
        Sprite::FromSvg("moved", R"(<svg width="800" height="400" viewBox="-50 -50 200 100">
            <circle cx="0" cy="0" r="40" fill="#f80"/><rect x="-50" y="20" width="200" height="3" fill="#08f"/></svg>)"),
    };
    for (const Sprite& picture : pictures) {
        // The scale goes by the drawing's width, so a small drawing is enlarged as far as a big
        // one.
        const float scale = 1000 / picture.Size().x;
        // Bands are the default; the false below asks for the picture in one piece.
        const Raster banded = RasteriseSprite(*picture.Definition(), scale);
        const Raster whole = RasteriseSprite(*picture.Definition(), scale, false);
        EXPECT_EQ(banded.opaque, whole.opaque) << picture.Name();
        EXPECT_EQ(banded.area.min, whole.area.min) << picture.Name();
        EXPECT_EQ(banded.area.max, whole.area.max) << picture.Name();
        // The loop below walks both buffers by the size of one, so unequal sizes must end the test
        // here.
        ASSERT_EQ(banded.pixels.rgba.size(), whole.pixels.rgba.size()) << picture.Name();
        // Smoothed edges may come out a shade apart, for the loader works each band out in its own numbers.
        int worstAlpha = 0, worstColour = 0;
        std::size_t apart = 0;
        const std::vector<std::uint8_t>& mine = banded.pixels.rgba;
        const std::vector<std::uint8_t>& theirs = whole.pixels.rgba;
        for (std::size_t i = 0; i < theirs.size(); i += 4) {
            // The bytes are widened to int before the subtraction, so a negative difference is
            // kept for abs.
            const int alpha = std::abs(mine[i + 3] - theirs[i + 3]);
            worstAlpha = std::max(worstAlpha, alpha);
            int colour = 0;
            for (std::size_t c = 0; c < 3; ++c) colour = std::max(colour, std::abs(mine[i + c] - theirs[i + c]));
            // Colour counts towards the worst only where both pixels have an alpha of at least 32.
            // Fainter pixels still count in the tally on the next line.
            if (std::min(mine[i + 3], theirs[i + 3]) >= 32) worstColour = std::max(worstColour, colour);
            if (std::max(alpha, colour) > 1) ++apart;
        }
        // One sample of a pixel more or less covered, or the next shade of a gradient, on a few edges at most.
        EXPECT_LE(worstAlpha, 255 / 4) << picture.Name();
        EXPECT_LE(worstColour, 16) << picture.Name();
        // Size / 4 is the number of pixels, so fewer than one in fifty may differ by more than 1.
        // In a picture of 1000 by 500 that is fewer than 10,000.
        EXPECT_LT(apart, theirs.size() / 4 / 50) << picture.Name();
    }
}

/// Letters placed at whole pixels stand as much as half a pixel off, which at a small size opens gaps in a word.
TEST_F(RenderTest, SmallLettersStandEvenlySpaced) {
    // Each bar's middle, in pixels: a column with no ink ends a bar.
    const auto middles = [](const Pixels& pixels) {
        std::vector<float> found;
        float ink = 0, moment = 0;
        // Goes one column past the right edge. That column reads no pixels and stays at 0, which
        // closes a bar touching the edge.
        for (int x = 0; x <= pixels.width; ++x) {
            float column = 0;
            for (int y = 0; x < pixels.width && y < pixels.height; ++y)
                column += pixels.rgba[4 * (y * pixels.width + x) + 3];
            if (column > 0) {
                ink += column;
                // Each column weighs in by its alpha, measured at its centre. Equal ink in columns
                // 3 and 4 gives (3.5 + 4.5) / 2 = 4.
                moment += column * (static_cast<float>(x) + 0.5f);
            } else if (ink > 0) {
                found.push_back(moment / ink);
                ink = moment = 0;
            }
        }
        return found;
    };
    for (const Font font : {Font::Bold, Font::Regular, Font::Title})
        for (const float scale : {7.3f, 8.6f, 10.2f, 11.7f}) {
            const std::vector<float> bars = middles(RasteriseText("I I I I I I I I", font, scale, 0).pixels);
            ASSERT_EQ(bars.size(), 8u) << static_cast<int>(font) << " at " << scale << " pixels to the em";
            // Eight bars have seven gaps. With the first at 2 and the last at 37 the even step is
            // 5, and a gap of 5.5 would be 0.5 off and fail.
            const float step = (bars.back() - bars.front()) / 7;
            float worst = 0;
            for (std::size_t i = 1; i < bars.size(); ++i)
                worst = std::max(worst, std::abs(bars[i] - bars[i - 1] - step));
            EXPECT_LT(worst, 0.25f) << static_cast<int>(font) << " at " << scale << " pixels to the em";
        }
}

/// The loader drops or spoils these without a word.
TEST(Art, UsesOnlyWhatTheSvgLoaderDraws) {
    // Goes by what is in the folder and its subfolders, so a newly added drawing is checked as
    // well.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Path("art"))) {
        if (file.path().extension() != ".svg") continue;
        const std::string svg = ReadFile(file.path()).value();
        for (const char* feature : {"<use", "<text", "<clipPath", "<filter", "<mask", "<pattern", "<image"})
            EXPECT_EQ(svg.find(feature), std::string::npos) << file.path() << " has " << feature;

        // Calls check with the text between each occurrence of opening and the next closing. If
        // closing never comes, substr stops at the end of the file.
        const auto forEachAfter = [&](std::string_view opening, char closing, const auto& check) {
            for (std::size_t at = 0; (at = svg.find(opening, at)) != std::string::npos;) {
                at += opening.size();
                const std::string_view value = std::string_view(svg).substr(at, svg.find(closing, at) - at);
                EXPECT_TRUE(check(value)) << file.path() << " has " << opening << value;
            }
        };
        // The leading space and the closing =" keep attributes such as fill-rule out. A colour
        // must be given by #, a url(# reference or none, so a name like red fails.
        for (const char* paint : {" fill=\"", " stroke=\"", " stop-color=\""})
            forEachAfter(paint, '"', [](std::string_view v) {
                return v.starts_with('#') || v.starts_with("url(#") || v == "none";
            });
        for (const char* gradient : {"<linearGradient", "<radialGradient"})
            forEachAfter(gradient, '>', [](std::string_view tag) {
                const auto has = [tag](const char* text) { return tag.find(text) != std::string_view::npos; };
                // A gradient with an x2, y2 or r needs userSpaceOnUse or a percentage somewhere in
                // its tag: x2="100%" passes, x2="1" alone does not.
                return has("userSpaceOnUse") || has("%") || !(has(" x2=") || has(" y2=") || has(" r="));
            });
    }
}

}  // namespace
}  // namespace dunkora
