// The window's and the phone app's focus events from SDL keep a run that may be saved, and
// give the file back when the game comes to the front again.
#include <SDL.h>

#include <string>

#include "app/platform/SdlEvents.h"
#include "engine/storage/Prefs.h"
#include "game/rounds/RoundKeys.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace {

class WindowFocusSave : public PlaySceneTest {};

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST_F(WindowFocusSave, SdlsFocusEventsKeepTheRunAndGiveItBack) {
    struct Case {
        const char* name;
        SDL_Event away, back;
    } cases[] = {
        {"window", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"phone app", AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& gm = Play();
        gm.StageNum = 11;
        gm.LoadStage(11);  // the save point's snapshot
        app::SdlEvents events;
        events.Handle(c.away);
        Frame();
        EXPECT_EQ(eng::Files::ReadAllText(RoundKeys::SaveFilePath()), GameManager::abc);
        EXPECT_TRUE(gm.isPaused);
        events.Handle(c.back);
        Frame();
        EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath()));
    }
}

}  // namespace
