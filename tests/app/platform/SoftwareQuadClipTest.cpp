// A quad that SDL's software renderer would stretch whole into a picture of its own is cut
// at the first whole texel inside each edge of the screen it crosses, keeping its scale and
// the texels it shows; quads SDL draws otherwise are left as they are.
#include "app/platform/SoftwareQuadClip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::CutQuadsAtTheScreenEdge;

eng::DrawBatch OneQuad(eng::Vec2 min, eng::Vec2 max, eng::Vec2 uvMin = {0, 0},
                       eng::Vec2 uvMax = {1, 1}) {
    eng::DrawList list;
    const eng::Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const eng::Vec2 uvs[4] = {
        {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    list.Quad(7, corners, uvs, eng::Color{1, 1, 1, 0.5f});
    return list.batches.front();
}

// What SDL makes of a quad's texture coordinates: whole texels, truncated.
int Texel(float u, int size) {
    return static_cast<int>(u * static_cast<float>(size));
}

TEST(SoftwareQuadClip, AQuadPastEveryEdgeIsCutIntoAMiddleWithinAndOneTexelStrips) {
    // A 100 x 50 texture drawn 2.5 times its size from (-40, -30): texel 16 is the first
    // wholly on screen across, texel 12 down.
    const eng::DrawBatch batch = OneQuad({-40, -30}, {210, 95});
    eng::DrawBatch cut;
    ASSERT_TRUE(CutQuadsAtTheScreenEdge(batch, 100, 50, 160, 90, cut));
    ASSERT_EQ(cut.vertices.size(), 9u * 4);  // three spans each way
    ASSERT_EQ(cut.indices.size(), 9u * 6);
    const eng::Vertex* middle = cut.vertices.data() + 4 * 4;
    EXPECT_FLOAT_EQ(middle[0].x, 0);  // 16 texels of 2.5 pixels past -40
    EXPECT_FLOAT_EQ(middle[0].y, 0);
    EXPECT_FLOAT_EQ(middle[2].x, 160);  // 64 texels in
    EXPECT_FLOAT_EQ(middle[2].y, 90);
    EXPECT_EQ(Texel(middle[0].u, 100), 16);
    EXPECT_EQ(Texel(middle[0].v, 50), 12);
    EXPECT_EQ(Texel(middle[2].u, 100) - Texel(middle[0].u, 100), 64);  // the same scale
    EXPECT_EQ(Texel(middle[2].v, 50) - Texel(middle[0].v, 50), 36);
    for (const eng::Vertex& v : cut.vertices) EXPECT_EQ(v.a, batch.vertices[0].a);
    // Together the pieces cover the screen and a texel around it, without a gap.
    float area = 0;
    for (size_t q = 0; q < cut.vertices.size(); q += 4)
        area += (cut.vertices[q + 2].x - cut.vertices[q].x) *
                (cut.vertices[q + 2].y - cut.vertices[q].y);
    EXPECT_NEAR(area, (160 + 2 * 2.5f) * (90 + 2 * 2.5f), 0.5f);
}

// SDL truncates each piece's place and size: pieces that met within a pixel would leave a
// line of the clear colour between them.
TEST(SoftwareQuadClip, PiecesMeetOnWholePixels) {
    const eng::DrawBatch batch = OneQuad({-41, -31}, {209, 94});  // first whole texels at 1.5
    eng::DrawBatch cut;
    ASSERT_TRUE(CutQuadsAtTheScreenEdge(batch, 100, 50, 160, 90, cut));
    ASSERT_EQ(cut.vertices.size(), 9u * 4);
    for (size_t q = 0; q < cut.vertices.size(); q += 4) {
        const eng::Vertex* piece = cut.vertices.data() + q;
        const int column = static_cast<int>(q / 4 % 3), row = static_cast<int>(q / 12);
        if (column > 0) {
            EXPECT_EQ(piece[0].x, std::round(piece[0].x));
            EXPECT_EQ(piece[0].x, cut.vertices[q - 4 + 1].x);  // no gap with the one before
        }
        if (row > 0) {
            EXPECT_EQ(piece[0].y, std::round(piece[0].y));
            EXPECT_EQ(piece[0].y, cut.vertices[q - 12 + 3].y);
        }
    }
}

TEST(SoftwareQuadClip, QuadsSdlDrawsWithoutAPictureOfTheirOwnAreLeftAlone) {
    eng::DrawBatch rotated = OneQuad({-40, -30}, {210, 95});
    rotated.vertices[1].y += 3;
    struct Case {
        const char* what;
        eng::DrawBatch batch;
    } cases[] = {
        {"within the screen", OneQuad({10, 10}, {150, 80})},
        {"mirrored", OneQuad({-40, -30}, {210, 95}, {1, 0}, {0, 1})},
        {"turned", rotated},
        {"with less than a texel within", OneQuad({-400, 10}, {170, 80}, {0, 0}, {0.01f, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::DrawBatch cut;
        if (!CutQuadsAtTheScreenEdge(c.batch, 100, 50, 160, 90, cut)) continue;
        ASSERT_EQ(cut.vertices.size(), c.batch.vertices.size());
        for (size_t i = 0; i < cut.vertices.size(); ++i) {
            EXPECT_EQ(cut.vertices[i].x, c.batch.vertices[i].x);
            EXPECT_EQ(cut.vertices[i].y, c.batch.vertices[i].y);
            EXPECT_EQ(cut.vertices[i].u, c.batch.vertices[i].u);
        }
    }
}

}  // namespace
