#include "content/scenes/StoryTexts.h"

namespace content {

std::vector<std::string> IntroLines() {
    return {
        "High above the clouds,\na ring of stone floats over the void.",
        "Round after round, they climb up from below\nto throw you off.",
        "Hold the ring for a hundred rounds.\nShove them over the edge!",
    };
}

// The licences of what the game is made with ask for these notices; their full texts ship
// beside the game in NOTICES.txt.
std::string CreditsText() {
    return "<size=64>RINGOUT</size>\n"
           "Thank you for playing!\n"
           "\n"
           "<size=40>MADE WITH</size>\n"
           "SDL 2  -  Copyright (C) 1997-2021 Sam Lantinga  -  zlib licence\n"
           "Box2D  -  Copyright (C) 2006-2020 Erin Catto  -  MIT licence\n"
           "nlohmann-json  -  Copyright (C) 2013-2022 Niels Lohmann  -  MIT licence\n"
           "stb  -  Sean Barrett  -  public domain\n"
           "DejaVu fonts  -  Copyright (C) 2003 Bitstream, Inc.  -  Bitstream Vera licence\n"
           "Bitstream Vera is a trademark of Bitstream, Inc.\n"
           "\n"
           "<size=26>Permission notices and licence texts: NOTICES.txt</size>";
}

}  // namespace content
