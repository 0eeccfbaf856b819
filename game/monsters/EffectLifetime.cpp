/*
 * Start reads seconds once and leaves the removal to a delayed Destroy.
 */
#include "game/monsters/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

void EffectLifetime::Start() {
    eng::Destroy(gameObject(), seconds);
}
