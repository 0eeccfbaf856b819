#include "engine/physics/detail/ContactBook.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ContactEvents.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Links.h"

namespace eng::detail {

struct ContactBook::Pair {
    Collider2D* a = nullptr;  // created before b
    Collider2D* b = nullptr;
    uint64_t key = 0;
    std::vector<b2Contact*> touching;  // Box2D contacts of the pair that touch now
    b2Vec2 enterVelocity{0, 0};        // b's body velocity minus a's as the touch began
    bool trigger = false;              // the kind the sides were told of
    bool enteredA = false, enteredB = false;
    bool began = false;          // a touch began during the last step
    bool touchedAtStep = false;  // touching when the step ended
    bool queried = false;        // found touching by the world's own test for this step
    bool wasQueried = false;     // ... for the step before
    bool dead = false;
};

namespace {

uint64_t KeyOf(const Collider2D& a, const Collider2D& b) {
    return (static_cast<uint64_t>(a.link().id) << 32) | b.link().id;
}

b2Vec2 VelocityOf(const Collider2D& c) {
    b2Body* body = c.link().body;
    return body ? body->GetLinearVelocity() : b2Vec2(0, 0);
}

bool IsTriggerPair(const ContactBook::Pair& p) {
    return p.a->link().trigger || p.b->link().trigger;
}

// Hands one phase of the pair to side a, then (if both are still there) to side b. A
// solid contact's view is worked out once, as the step left it, before the first handler
// that takes it runs, and turned round for b; without such a handler it is not worked out.
void SendBoth(ContactPhase phase, ContactBook::Pair& p, bool toA, bool toB,
              b2Vec2 relativeVelocity) {
    ContactViews views(*p.a, *p.b, p.touching.empty() ? nullptr : p.touching.front(),
                       relativeVelocity);
    if (toA) {
        if (phase == ContactPhase::Enter) p.enteredA = true;
        if (p.trigger) {
            SendTrigger(phase, *p.a, *p.b);
        } else {
            SendCollision(phase, *p.a, views);
        }
    }
    // A handler of side a may have ended the contact or removed side b.
    bool stillThere = phase == ContactPhase::Exit || (!p.dead && Present(*p.a) && Present(*p.b));
    if (!toB || !stillThere) return;
    if (phase == ContactPhase::Enter)
        p.enteredB = true;  // only now: b hears an exit only after an enter
    if (p.trigger) {
        SendTrigger(phase, *p.b, *p.a);
    } else {
        SendCollision(phase, *p.b, views);
    }
}

}  // namespace

ContactBook::ContactBook() = default;
ContactBook::~ContactBook() = default;

bool ContactBook::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !LayersIgnored(ColliderOf(a)->link().layer, ColliderOf(b)->link().layer);
}

ContactBook::Pair* ContactBook::Find(b2Contact* contact, bool create) {
    return Find(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), create);
}

ContactBook::Pair* ContactBook::Find(Collider2D* a, Collider2D* b, bool create) {
    if (a->link().id > b->link().id) std::swap(a, b);
    uint64_t key = KeyOf(*a, *b);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    if (!create) return nullptr;
    auto pair = std::make_unique<Pair>();
    pair->a = a;
    pair->b = b;
    pair->key = key;
    Pair* raw = pair.get();
    pairs_.push_back(std::move(pair));
    sides_.push_back({a, b});
    index_[key] = raw;
    return raw;
}

void ContactBook::BeginContact(b2Contact* contact) {
    Pair* p = Find(contact, true);
    if (p->touching.empty() && !p->queried)
        p->enterVelocity = VelocityOf(*p->b) - VelocityOf(*p->a);
    p->touching.push_back(contact);
    p->began = true;
}

void ContactBook::EndContact(b2Contact* contact) {
    if (Pair* p = Find(contact, false)) std::erase(p->touching, contact);
}

void ContactBook::BeginQueries() {
    for (auto& p : pairs_) {
        p->wasQueried = p->queried;
        p->queried = false;
    }
}

void ContactBook::Queried(Collider2D& a, Collider2D& b) {
    Pair* p = Find(&a, &b, true);
    if (!p->wasQueried) {  // a touch begins
        if (p->touching.empty()) p->enterVelocity = VelocityOf(*p->b) - VelocityOf(*p->a);
        p->began = true;
    }
    p->queried = true;
}

void ContactBook::EndQueried(const Collider2D& c) {
    for (size_t i = 0; i < pairs_.size(); ++i)
        if (sides_[i].Has(c)) pairs_[i]->queried = pairs_[i]->wasQueried = false;
}

void ContactBook::Dispatch() {
    ++delivering_;
    // Judge every pair as the step left it: handlers below may end or rebuild contacts,
    // and those changes belong to the next step.
    size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i)
        pairs_[i]->touchedAtStep = !pairs_[i]->touching.empty() || pairs_[i]->queried;
    for (size_t i = 0; i < n; ++i) {
        Pair& p = *pairs_[i];
        if (p.dead) continue;
        bool entered = p.enteredA || p.enteredB;
        bool trigger = IsTriggerPair(p);
        if (!p.touchedAtStep) {
            if (!entered && p.began) Enter(p, trigger);  // touched and parted within the step
            Exit(p);
            Kill(p);
        } else if (!entered) {
            Enter(p, trigger);
        } else if (trigger != p.trigger) {
            Exit(p);
            if (!p.dead) Enter(p, trigger);
        } else {
            Stay(p);
        }
        p.began = false;
    }
    if (--delivering_ == 0) Compact();
}

void ContactBook::Enter(Pair& p, bool trigger) {
    if (!Present(*p.a) || !Present(*p.b)) return;
    p.trigger = trigger;
    SendBoth(ContactPhase::Enter, p, true, true, p.enterVelocity);
}

void ContactBook::Stay(Pair& p) {
    if (!Present(*p.a) || !Present(*p.b)) return;
    SendBoth(ContactPhase::Stay, p, p.enteredA, p.enteredB, VelocityOf(*p.b) - VelocityOf(*p.a));
}

void ContactBook::Exit(Pair& p) {
    bool toA = std::exchange(p.enteredA, false), toB = std::exchange(p.enteredB, false);
    if (toA || toB) SendBoth(ContactPhase::Exit, p, toA, toB, VelocityOf(*p.b) - VelocityOf(*p.a));
}

void ContactBook::Kill(Pair& p) {
    if (p.dead) return;
    p.dead = true;
    p.touching.clear();
    p.queried = p.wasQueried = false;
    index_.erase(p.key);
}

std::vector<ContactBook::Pair*> ContactBook::Detach(const Collider2D& c) {
    std::vector<Pair*> ended;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair* p = pairs_[i].get();
        if (!sides_[i].Has(c) || p->dead) continue;
        Kill(*p);
        ended.push_back(p);
    }
    return ended;
}

void ContactBook::SendExits(const std::vector<Pair*>& ended) {
    ++delivering_;
    for (Pair* p : ended) Exit(*p);
    if (--delivering_ == 0) Compact();
}

void ContactBook::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i]->dead) continue;
        if (kept != i) {
            pairs_[kept] = std::move(pairs_[i]);
            sides_[kept] = sides_[i];
        }
        ++kept;
    }
    pairs_.resize(kept);
    sides_.resize(kept);
}

}  // namespace eng::detail
