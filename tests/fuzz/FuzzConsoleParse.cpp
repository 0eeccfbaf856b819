// The console's line parser alone: the words, numbers and argument checks of every line,
// with no scene and no frame. A line is refused with one line of JSON, or becomes a step
// that is not run; parsing never touches the game.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/console/Console.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Debug::SetQuiet(true);
    content::Init();  // the scene names that `scene` is checked against
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static console::Console console;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        auto parsed = console.Parse(line);
        if (!parsed || parsed->run) continue;
        const std::string& reply = parsed->refusal;
        if (reply.find('\n') != std::string::npos) __builtin_trap();
        auto json = nlohmann::json::parse(reply, nullptr, false);
        if (!json.is_object() || json.value("ok", true) || !json.contains("error") ||
            !json["error"].is_string() || json["error"].get<std::string>().empty())
            __builtin_trap();
    }
    if (eng::Time::frameCount != 0 || eng::Runtime::activeScene()) __builtin_trap();
    return 0;
}
