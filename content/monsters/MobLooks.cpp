#include "content/monsters/MobLooks.h"

#include "content/monsters/MobArt.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/monsters/MobBarAnchor.h"
#include "game/monsters/MobKinds.h"

namespace content::mobart {

namespace {

struct Look {
    eng::Vec2 box;   // width and height, standing on the feet
    float bars;      // bar height above the origin
    eng::Vec2 hand;  // weapon position relative to the origin
};

const Look kLooks[20] = {
    {{0.9f, 0.75f}, 0.66f, {}},
    {{0.9f, 1.8f}, 1.0f, {-0.35f, 0.42f}},
    {{1.2f, 1.5f}, 0.62f, {}},
    {{1.4f, 2.2f}, 1.2f, {}},
    {{1.0f, 1.7f}, 1.16f, {-0.42f, -0.2f}},
    {{1.3f, 1.1f}, 1.32f, {-0.6f, -0.05f}},
    {{1.0f, 2.0f}, 1.22f, {-0.5f, -0.3f}},
    {{0.9f, 0.75f}, 0.6f, {}},
    {{1.1f, 0.85f}, 0.56f, {}},
    {{0.95f, 0.75f}, 0.66f, {}},
    {{1.2f, 0.9f}, 0.6f, {}},
    {{0.8f, 0.85f}, 0.74f, {}},
    {{0.6f, 0.6f}, 0.42f, {}},
    {{0.7f, 1.0f}, 0.74f, {-0.3f, -0.12f}},
    {{0.65f, 1.0f}, 0.86f, {-0.3f, -0.1f}},
    {{1.1f, 1.1f}, 0.96f, {-0.5f, -0.02f}},
    {{0.6f, 1.0f}, 0.78f, {-0.3f, -0.06f}},
    {{0.9f, 0.95f}, 0.7f, {-0.45f, -0.12f}},
    {{0.85f, 1.2f}, 0.98f, {}},
    {{0.55f, 0.45f}, 0.14f, {}},
};

}  // namespace

void ApplyLook(eng::GameObject& mob, int kind) {
    const Look& look = kLooks[kind];
    float feet = Art(kind).feet;
    if (auto* box = mob.GetComponent<eng::BoxCollider2D>()) {
        box->size = look.box;
        box->offset = {0, -feet + look.box.y * 0.5f};
    }
    // The shadow object stands where the kind's row puts it; its picture lies at the feet.
    if (eng::Transform* shadow = mob.transform()->Find("Shadow/Picture")) {
        float height = MobKinds::Row(kind)->shadowHeight;
        shadow->SetLocalPosition({0, -feet - height, 0});
        float w = look.box.x / 0.9f;
        shadow->SetLocalScale({w, w, 1});
    }
    if (eng::Transform* weapon = mob.transform()->Find("Weapon")) {
        weapon->SetLocalPosition({look.hand.x, look.hand.y, 0});
        // Only a weapon in hand needs a body of its own to follow the aim.
        if (auto* body = weapon->gameObject()->GetComponent<eng::Rigidbody2D>())
            body->SetEnabled(MobKinds::Row(kind)->isHavingWeapon);
    }
    if (auto* anchor = mob.GetComponentInChildren<MobBarAnchor>()) anchor->height = look.bars;
}

}  // namespace content::mobart
