#include "content/scenes/StoryTexts.h"

namespace content {

std::vector<std::string> IntroLines() {
    return {
        "High above the clouds,\na ring of stone floats over the void.",
        "Round after round, they climb up\nfrom below to throw you off.",
        "Hold the ring for a hundred rounds.\nShove them over the edge!",
    };
}

// The licences of what the game is made with ask for these notices; their full texts ship
// beside the game in NOTICES.txt.
std::string CreditsText() {
    return "<size=64>RINGOUT</size>\n"
           "Thank you for playing!\n"
           "\n"
           "<size=36>MADE WITH</size>\n"
           "<size=32>SDL 2</size>   Copyright \u00a9 1997-2021 Sam Lantinga \u00b7 zlib licence\n"
           "<size=32>Box2D</size>   Copyright \u00a9 2006-2020 Erin Catto \u00b7 MIT licence\n"
           "<size=32>nlohmann-json</size>   Copyright \u00a9 2013-2022 Niels Lohmann \u00b7 MIT "
           "licence\n"
           "<size=32>stb</size>   Sean Barrett \u00b7 public domain\n"
           "<size=32>DejaVu fonts</size>   Copyright \u00a9 2003 Bitstream, Inc. \u00b7 Bitstream "
           "Vera licence\n"
           "Bitstream Vera is a trademark of Bitstream, Inc.\n"
           "\n"
           "The licence texts come with the game in NOTICES.txt.";
}

}  // namespace content
