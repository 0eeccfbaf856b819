// The floor's safe zone lets go of the character exactly where the edge test's circle
// (radius √47 around (0, 0.7)) ends, so no band of the floor is punished by one test and
// not by the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTest.h"
#include "content/arena/ArenaObjects.h"
#include "content/player/PlayerContent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/common/Tags.h"

namespace {

class SafeZone : public testing_support::EngineTest {};

TEST_F(SafeZone, AgreesWithTheEdgeCircleAtTopBottomAndSides) {
    content::BuildFloor(scene());
    eng::GameObject* player = content::BuildPlayer(scene());
    auto* feet = player->GetComponent<eng::CircleCollider2D>();
    ASSERT_NE(feet, nullptr);

    const float r = std::sqrt(47.0f), cy = 0.7f, e = 0.02f;
    struct Case {
        const char* where;
        float x, y;
    } const cases[] = {
        {"top", 0, cy + r},
        {"bottom", 0, cy - r},
        {"left", -r, cy},
        {"right", r, cy},
        {"upper right", r * 0.6f, cy + r * 0.8f},
    };
    for (const Case& c : cases) {
        for (float scale : {1 - e / r, 1 + e / r}) {
            const eng::Vec2 at{c.x * scale, cy + (c.y - cy) * scale};
            const bool insideEdge = at.x * at.x + (at.y - cy) * (at.y - cy) < 47;
            const auto touching = eng::Physics2D::OverlapCircleAll(at + feet->offset, feet->radius);
            const bool inZone = std::any_of(touching.begin(), touching.end(), [](auto* col) {
                return col->gameObject()->CompareTag(Tags::OkZone);
            });
            EXPECT_EQ(inZone, insideEdge) << c.where << " at (" << at.x << ", " << at.y << ")";
        }
    }
}

}  // namespace
