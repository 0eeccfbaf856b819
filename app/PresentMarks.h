#pragma once
// For timing the start-up from outside: with RINGOUT_MARK_PRESENTS set in the
// environment, the window's first two presents (the start-up card, then the first frame
// of the first scene) each write a line "ringout: presented NAME" on standard error as
// soon as they are on screen. Nothing is written otherwise.
namespace app {

void MarkPresent(const char* name);

}  // namespace app
