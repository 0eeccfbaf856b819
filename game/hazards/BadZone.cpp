/*
 * Schedules the zone's removal in Start, whether or not SetBadzone has tagged it.
 */
#include "game/hazards/BadZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/common/Tags.h"

void BadZone::Start() {
    eng::Destroy(gameObject(), 1.0f);
}

void BadZone::SetBadzone() {
    gameObject()->tag = Tags::BadZone;
}
