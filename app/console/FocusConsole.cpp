// The console's `focus lost|gained`: the window or page losing or regaining focus, told to
// the game the way the platform tells it.
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "app/platform/FocusChange.h"

namespace console {

namespace {

Parsed Focus(const Args& a) {
    if (a.size() != 1 || (a[0] != "lost" && a[0] != "gained"))
        return Parsed::Refuse("usage: focus lost|gained");
    return Parsed::Run([focused = a[0] == "gained"] {
        app::FocusChanged(focused);
        return Reply::Ok();
    });
}

ConsoleRegistration focus([] { RegisterCommand("focus", Focus); });

}  // namespace

}  // namespace console
