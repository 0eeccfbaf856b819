/*
 * Passes focus changes to the input, then flushes preferences when focus is lost.
 */
#include "app/platform/FocusChange.h"

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace app {

void FocusChanged(bool focused) {
    eng::Input::FeedFocus(focused);
    if (!focused) eng::Prefs::Flush();
}

}  // namespace app
