#pragma once
// What the game asks of the program around it. The platform layer polls the request; where
// a program cannot end itself (a browser page), the request is left unanswered.
namespace eng {

struct Application {
    static void Quit();
    static bool quitRequested();
    // Whether the program can end itself; a platform that cannot says so at its start, and
    // the menus then offer no way to leave.
    static bool canQuit();
    static void SetCanQuit(bool can);
};

}  // namespace eng
