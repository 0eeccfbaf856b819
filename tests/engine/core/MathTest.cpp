// Placement matrices: the shortcut for objects that are not turned must give the very
// bits of the full turn, signed zeros included (they decide angles further on).
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/core/Math.h"

using namespace eng;

namespace {

bool SameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MathTest, UnturnedPlacementHasTheBitsOfTheFullTurn) {
    const float inf = std::numeric_limits<float>::infinity();
    const Quat turns[] = {{0, 0, 0, 1}, {-0.0f, 0, 0, 1}, {0, -0.0f, -0.0f, 1}, {0, 0, 0.6f, 0.8f}};
    const Vec3 scales[] = {{1, 1, 1},    {-2, 0.5f, 3},         {1e-40f, -1e-40f, 1},
                           {0, 1, 1},    {-0.0f, -0.0f, -0.0f}, {inf, 1, -inf},
                           {2, -0.0f, 1}};
    for (const Quat& q : turns) {
        for (Vec3 s : scales) {
            Affine m = Affine::TRS({1, 2, 3}, q, s);
            EXPECT_TRUE(SameBits(m.cx, q * Vec3{s.x, 0, 0})) << q.x << " " << q.w << " " << s.x;
            EXPECT_TRUE(SameBits(m.cy, q * Vec3{0, s.y, 0})) << q.y << " " << s.y;
            EXPECT_TRUE(SameBits(m.cz, q * Vec3{0, 0, s.z})) << q.z << " " << s.z;
            EXPECT_TRUE(SameBits(m.t, Vec3{1, 2, 3}));
        }
    }
}

}  // namespace
