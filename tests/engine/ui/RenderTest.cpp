/*
 * Draws UI scenes into a DrawList and checks the result, mostly as pixels and for glyph placement
 * as vertices. In the fixture, Box places images by canvas point, Render builds the list with
 * RenderUI, and Pixels passes it to the software rasteriser. At the default 1280 x 720 a canvas
 * unit is one pixel, so layout coordinates serve directly as pixel coordinates. The last test
 * works without the fixture and draws a scene's sprites and a world canvas together, so it sets up
 * and resets the program state itself.
 */
#include <cmath>
#include <set>

#include "Raster.h"
#include "UITest.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RenderUI.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};

class RenderTest : public testing_support::UITest {
  protected:
    // Builds a new list on each call, so changes made to the scene since the last call show up.
    DrawList Render(int w = 1280, int h = 720) {
        DrawList list;
        list.width = w;
        list.height = h;
        RenderUI(list);
        return list;
    }
    testing_support::Pixels Pixels(int w = 1280, int h = 720) {
        return testing_support::Rasterize(Render(w, h));
    }
    Image* Box(const std::string& name, Vec2 centre, Vec2 size, Color c,
               GameObject* parent = nullptr) {
        // The centre is given in canvas points with y downwards; the anchor at the top left and
        // the negated y turn it into an anchored position.
        GameObject* go = ImageElement(name, {0, 1}, size, {centre.x, -centre.y}, parent);
        auto* img = go->GetComponent<Image>();
        img->color = c;
        return img;
    }
};

// Alpha is left out: the rasteriser writes 1 for the pixels it draws. The tolerance takes up
// rounding to bytes and filtering.
bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

struct Overlay : Component {
    // Two full block characters make a solid green area, so a single pixel inside it shows whether
    // the label was drawn on top.
    void OnGUI() override { GUI::Label({0, 0, 400, 200}, "\u2588\u2588", 100, Color{0, 1, 0, 1}); }
};

TEST_F(RenderTest, CanvasesSiblingsAndTheOverlayDrawInOrder) {
    Box("first", {300, 300}, {200, 200}, red);
    // Overlaps "first" for x from 250 to 400: the probe at 320 sees whichever is on top, the one
    // at 220 only "first".
    Image* second = Box("second", {350, 300}, {200, 200}, blue);
    Image* hidden = Box("hidden", {700, 300}, {100, 100}, green);
    hidden->gameObject()->SetActive(false);
    testing_support::Pixels px = Pixels();
    EXPECT_TRUE(Near(px.At(320, 300), blue));  // later sibling on top
    EXPECT_TRUE(Near(px.At(220, 300), red));
    EXPECT_TRUE(Near(px.At(700, 300), black));
    second->transform()->SetAsFirstSibling();
    EXPECT_TRUE(Near(Pixels().At(320, 300), red));

    // A canvas with a lower sorting order draws first, wherever it is in the scene.
    GameObject* under = scene().Create("Under");
    under->AddComponent<Canvas>()->sortingOrder = -1;
    // Reaches 50 units further left than "first", so x = 160 shows it uncovered while x = 320
    // shows what was drawn over it.
    Box("backdrop", {300, 300}, {300, 300}, green, under);
    px = Pixels();
    EXPECT_TRUE(Near(px.At(320, 300), red));
    EXPECT_TRUE(Near(px.At(160, 300), green));

    // Overlay labels go over every canvas.
    canvas->AddComponent<Overlay>();
    px = Pixels();
    EXPECT_TRUE(Near(px.At(20, 60), green));
    // Added after the label and covering the same pixel, yet it must not hide it.
    Box("cover", {100, 100}, {200, 200}, red);
    EXPECT_TRUE(Near(Pixels().At(20, 60), green));
}

TEST_F(RenderTest, SpritesMapUprightAndPreserveAspectFitsThem) {
    // 2 x 4 texels: the top half red, the bottom half blue.
    Image32 img{2,
                4,
                {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFFFF0000u, 0xFFFF0000u,
                 0xFFFF0000u, 0xFFFF0000u}};
    SpriteRef sprite = MakeSprite(img, 100);
    Image* tall = Box("tall", {640, 360}, {400, 200}, Color{1, 1, 1, 1});
    tall->sprite = sprite;
    testing_support::Pixels px = Pixels();
    EXPECT_TRUE(Near(px.At(640, 280), red));
    EXPECT_TRUE(Near(px.At(640, 440), blue));
    // Halfway down, between the two middle texel rows, the filter mixes red and blue evenly; this
    // close to the left edge it also shows that the image fills the box's width.
    EXPECT_TRUE(Near(px.At(450, 360), Color{0.5f, 0, 0.5f, 1}, 0.1f));  // stretched across the box

    // Fitting 2 x 4 into a box 200 high gives x from 590 to 690, so the probes at 500 and 700 fall
    // outside and those at 600 and 680 inside.
    tall->preserveAspect = true;  // half as wide as high: 100 x 200, centred
    px = Pixels();
    EXPECT_TRUE(Near(px.At(500, 300), black));
    EXPECT_TRUE(Near(px.At(600, 300), red));
    EXPECT_TRUE(Near(px.At(680, 420), blue));
    EXPECT_TRUE(Near(px.At(700, 300), black));
}

TEST_F(RenderTest, RadialCooldownCoversItsShareFromTheTop) {
    Image* cd = Box("cooldown", {640, 360}, {300, 300}, Color{1, 1, 1, 1});
    cd->type = Image::Type::Filled;
    cd->fillMethod = FillMethod::Radial360;
    cd->fillOrigin = 2;  // top
    for (float amount : {0.1f, 0.25f, 0.6f, 0.9f}) {
        cd->fillAmount = amount;
        testing_support::Pixels px = Pixels();
        int lit = 0;
        for (int y = 210; y < 510; ++y)
            for (int x = 490; x < 790; ++x) lit += px.At(x, y).r > 0.5f;
        // The fill goes by angle, so its share of a square's area is only close to the amount. For
        // 0.1 the wedge is 36 degrees, 0.5 * 150 * 150 * tan(36) or about 8170 of 90000 pixels, a
        // share of 0.091; the tolerance allows for that.
        EXPECT_NEAR(lit / 90000.0f, amount, 0.015f) << amount;
        // Clockwise from twelve: just right of the top is lit, just left of it only at the end.
        EXPECT_TRUE(Near(px.At(660, 230), Color{1, 1, 1, 1})) << amount;
        // This pixel lies about 351 degrees clockwise from the top, or 0.976 of a turn. The
        // largest amount tested, 0.9, stops at 324, so it stays dark in all four rounds.
        EXPECT_EQ(px.At(620, 230).r > 0.5f, amount > 0.95f) << amount;
    }
    cd->fillAmount = 0.25f;  // the top right quadrant exactly
    testing_support::Pixels px = Pixels();
    // One probe in the filled quadrant, then one in the quadrant below it and one in the quadrant
    // to its left.
    EXPECT_TRUE(Near(px.At(760, 260), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(px.At(760, 460), black));
    EXPECT_TRUE(Near(px.At(520, 260), black));
}

TEST_F(RenderTest, MarkupColoursReachThePixels) {
    GameObject* go = Element("label", {0, 1}, {1000, 100}, {520, -100});
    auto* t = go->AddComponent<Text>();
    t->text = "<color=#FF0000>RRRR</color> <color=#00FF00>GGGG</color> <color=#0000FF>BBBB</color>";
    t->fontSize = 40;
    testing_support::Pixels px = Pixels();
    // Fully inked pixels, by which word of the line they lie in.
    std::set<int> seen[3];
    // Where the second and third words begin. The strings are measured without tags, so the bounds
    // fit only if tags take up no width; 20 is the label's left edge.
    float ends[2] = {20 + MeasureText("RRRR ", 40).x, 20 + MeasureText("RRRR GGGG ", 40).x};
    for (int y = 50; y < 150; ++y)
        for (int x = 20; x < 1020; ++x) {
            Color c = px.At(x, y);
            // Pixels on the soft edges of glyphs stay below 0.9 in all channels and are left out.
            // White text would count as red in all three words and fail the first check.
            int kind = c.r > 0.9f ? 0 : c.g > 0.9f ? 1 : c.b > 0.9f ? 2 : -1;
            if (kind >= 0) seen[kind].insert(x < ends[0] ? 0 : x < ends[1] ? 1 : 2);
        }
    EXPECT_EQ(seen[0], (std::set<int>{0}));
    EXPECT_EQ(seen[1], (std::set<int>{1}));
    EXPECT_EQ(seen[2], (std::set<int>{2}));
}

// Glyph quads must land on whole pixels with one texel per pixel, at the screen's own
// pixel size: that is what keeps text crisp on a phone.
TEST_F(RenderTest, GlyphsAreBakedAtScreenSizeAndLandOnWholePixels) {
    // The fractional offset makes sure that unrounded glyph positions would not be whole numbers
    // by luck.
    GameObject* go = Element("label", {0.5f, 0.5f}, {900, 200}, {13.3f, 7.7f});
    auto* t = go->AddComponent<Text>();
    t->text = "Keep in the SAFE ZONE";
    t->alignment = TextAnchor::MiddleCenter;
    for (int fontSize : {20, 37, 60})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{2532, 1170}}) {
            t->fontSize = fontSize;
            DrawList list = Render(w, h);
            float inkHeight = 0;
            int quads = 0;
            for (const DrawBatch& b : list.batches) {
                const Image32* atlas = Textures::Get(b.texture);
                ASSERT_NE(atlas, nullptr);
                // Four vertices make up one glyph: the first is the top left corner and the third
                // the bottom right.
                for (size_t i = 0; i < b.vertices.size(); i += 4, ++quads) {
                    const Vertex& tl = b.vertices[i];
                    const Vertex& br = b.vertices[i + 2];
                    EXPECT_EQ(tl.x, std::round(tl.x));
                    EXPECT_EQ(tl.y, std::round(tl.y));
                    // The texture span in texels has to equal the quad's width in pixels;
                    // otherwise the glyph would be resampled and blurred.
                    EXPECT_NEAR(br.x - tl.x, (br.u - tl.u) * atlas->width, 1e-3f);
                    EXPECT_NEAR(br.y - tl.y, (br.v - tl.v) * atlas->height, 1e-3f);
                    inkHeight = std::max(inkHeight, br.y - tl.y);
                }
            }
            // Spaces produce no quads: 4 + 2 + 3 + 4 + 4 letters.
            EXPECT_EQ(quads, 17);  // the visible characters
            // Capitals of DejaVu stand about 0.73 em: in window pixels, so scaled by the screen.
            float px = fontSize * h / 720.0f;
            EXPECT_NEAR(inkHeight, 0.73f * px, 0.08f * px + 1) << fontSize << " at " << h;
        }
}

TEST_F(RenderTest, ShadowsAndOutlinesDrawBehindInTheirColour) {
    GameObject* go = Element("label", {0, 1}, {600, 100}, {320, -100});
    auto* t = go->AddComponent<Text>();
    t->text = "I";
    t->fontSize = 80;
    t->color = Color{1, 1, 1, 1};
    t->effect = Text::Effect::Shadow;
    t->effectColor = Color{1, 0, 0, 1};
    // Offsets count y upwards, so this moves the shadow 6 right and 6 down. The probe 3 pixels
    // past the stem then lies within the shadow, and the one 3 to the left does not.
    t->effectDistance = {6, -6};
    testing_support::Pixels px = Pixels();
    // Find the stem's white run on one row, then look past its right edge and below.
    int row = 100, left = -1, right = -1;
    for (int x = 0; x < 600; ++x)
        if (Near(px.At(x, row), Color{1, 1, 1, 1})) {
            if (left < 0) left = x;
            right = x;
        }
    // Has to stop the test here: with no white pixel found, left would still be -1, and the probes
    // would read unrelated pixels.
    ASSERT_GE(left, 0);
    EXPECT_TRUE(Near(px.At(right + 3, row), red));
    EXPECT_TRUE(Near(px.At(left - 3, row), black));

    // The text itself doesn't move, so left and right from the shadow pass still hold. An outline
    // has to show on both sides of the stem.
    t->effect = Text::Effect::Outline;
    px = Pixels();
    EXPECT_TRUE(Near(px.At(right + 3, row), red));
    EXPECT_TRUE(Near(px.At(left - 3, row), red));
    EXPECT_TRUE(Near(px.At((left + right) / 2, row), Color{1, 1, 1, 1}));  // the text stays on top
}

}  // namespace

namespace {

// A canvas drawn with the world goes in among the sprites by its sorting order, once.
TEST(WorldCanvas, DrawsBetweenTheSpritesOfLowerAndHigherOrderAndNotAgainOverThem) {
    // Reset at the start and again at the end, so that this scene shares nothing with the tests
    // that run before and after it.
    eng::ProgramState::Reset();
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Test"));
    eng::Scene& scene = *eng::Runtime::activeScene();
    // The view is 7.2 units high over 720 pixels. Each 100-texel square, made at 100 texels to a
    // unit, is therefore 100 pixels wide.
    scene.Create("Camera")->AddComponent<eng::Camera>()->orthographicSize = 3.6f;  // 100 px/unit
    auto square = [&](const char* name, eng::Vec3 at, uint32_t abgr, int order) {
        eng::GameObject* go = scene.Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->sprite = eng::MakeSprite({100, 100, std::vector<uint32_t>(100 * 100, abgr)}, 100);
        sr->sortingOrder = order;
    };
    // The squares cover x 490 to 590 and 690 to 790, both with y from 310 to 410.
    square("under", {-1, 0, 0}, 0xff0000ff, 10);  // red, left
    square("over", {1, 0, 0}, 0xffff0000, 20);    // blue, right
    eng::GameObject* bars = scene.Create("Bars");
    auto* canvas = bars->AddComponent<eng::Canvas>();
    canvas->drawWithWorld = true;
    // Between the 10 and 20 of the sprites, so the box has to cover the red square and be covered
    // by the blue one.
    canvas->sortingOrder = 15;
    eng::GameObject* box = scene.Create("Box", bars->transform());
    auto* rt = box->AddComponent<eng::RectTransform>();
    // Covers x 490 to 790 but only y 330 to 390, which leaves the red square visible at y = 400.
    rt->sizeDelta = {300, 60};  // across both squares at the screen's centre
    box->AddComponent<eng::Image>()->color = {0, 1, 0, 1};

    eng::DrawList list;
    // The world goes in first and takes the world canvases as extra layers to sort among its
    // sprites. RenderUI adds to the same list afterwards, so if it drew this canvas as well, the
    // blue probe would come out green.
    eng::RenderWorld(list, eng::WorldCanvasLayers());
    eng::RenderUI(list);
    testing_support::Pixels px = testing_support::Rasterize(list);
    EXPECT_TRUE(Near(px.At(560, 360), green)) << "over the lower sprite";
    EXPECT_TRUE(Near(px.At(720, 360), blue)) << "under the higher sprite, and not drawn again";
    EXPECT_TRUE(Near(px.At(540, 400), red)) << "the lower sprite itself";
    eng::ProgramState::Reset();
}

}  // namespace
