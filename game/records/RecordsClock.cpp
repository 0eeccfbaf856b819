/*
 * Adds each frame's delta time to the records' play time.
 */
#include "game/records/RecordsClock.h"

#include "engine/core/Time.h"
#include "game/records/Records.h"

namespace records {

void RecordsClock::Update() {
    Records::AddPlayTime(eng::Time::deltaTime);
}

}  // namespace records
