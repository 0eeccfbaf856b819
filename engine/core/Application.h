#pragma once
// What the game asks of the program around it. The platform layer polls the request; where
// a program cannot end itself (a browser page), the request is left unanswered.
namespace eng {

struct Application {
    static void Quit();
    static bool quitRequested();
};

}  // namespace eng
