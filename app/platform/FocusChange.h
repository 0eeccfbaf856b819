#pragma once
// The window or page losing or regaining focus, told to the game the one way every source
// uses (SDL's window and app events, the page's visibility, the console's `focus`): the
// game sees it in its next frame (it pauses, and keeps a run that may be saved), and the
// preferences reach the disk before the system may end a program in the background.
namespace app {

void FocusChanged(bool focused);

}  // namespace app
