/*
 * Polls the Boss found in Start and, once isdead is set, hides the bar and squashes the picture as
 * its alpha drops.
 */
#include "game/boss/BossFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"

void BossFade::Start() {
    boss_ = GetComponent<Boss>();
}

void BossFade::LateUpdate() {
    if (!boss_ || !boss_->isdead) return;
    if (bar && bar->activeSelf()) bar->SetActive(false);
    if (!picture) return;
    gone_ += eng::Time::deltaTime;
    // Halfway through, at 0.165 of 0.33 s, left is 0.5: half alpha, width 1.15, height 0.6. The
    // floor of 0 keeps a late frame from turning alpha negative.
    float left = std::max(0.0f, 1 - gone_ / seconds);
    // After the animator has set this frame's look.
    picture->color = picture->color.withAlpha(left);
    eng::Transform* t = picture->transform();
    t->SetLocalScale({1 + 0.3f * (1 - left), left * 0.8f + 0.2f, 1});
}
