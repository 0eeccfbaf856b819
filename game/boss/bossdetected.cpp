#include "game/boss/bossdetected.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void bossdetected::OnEnable() {
    if (auto* ani = GetComponent<eng::Animator>()) ani->SetBool("idle", false);
    // Code 9 shows the first picture; so does a boss placed outside a boss round (a
    // console spawn), whose code names no picture.
    int index = Code >= 0 && Code < static_cast<int>(Images.size()) ? Code : 0;
    if (Img && !Images.empty()) Img->sprite = Images[static_cast<size_t>(index)];
}

void bossdetected::End() {
    if (auto* ani = GetComponent<eng::Animator>()) ani->SetBool("idle", true);
    gameObject()->SetActive(false);
}
