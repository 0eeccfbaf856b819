// The console's line protocol: every line of the input is one command, and every reply
// must be one line of valid JSON, whatever the bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Scratch.h"
#include "app/console/Console.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"

namespace {

// Lines that would only make an input slow or write outside the fuzzer's folder: long
// runs of frames (the parser still sees every other number) and screenshots.
bool Skipped(const std::string& line) {
    std::istringstream words(line);
    std::string command, count;
    words >> command >> count;
    if (command == "screenshot") return true;
    if (command != "frames" && command != "seconds") return false;
    char* end = nullptr;
    double n = std::strtod(count.c_str(), &end);
    return end != count.c_str() && n > (command == "frames" ? 120 : 2);
}

const std::string& DataDir() {
    static const std::string dir =
        (fuzz::ScratchRoot() / ("ringout-fuzz-console-" + std::to_string(getpid()))).string();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Debug::SetQuiet(true);
    eng::Engine::Init();
    content::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ProgramState::Reset();
    eng::Debug::SetQuiet(true);
    // Each input starts from an empty data folder, as on a first start.
    std::error_code ignored;
    std::filesystem::remove_all(DataDir(), ignored);
    eng::Files::SetDataDir(DataDir());
    console::Console console;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (!console.quit() && std::getline(lines, line)) {
        if (Skipped(line)) continue;
        std::string reply = console.Handle(line);
        if (reply.empty()) continue;
        if (reply.find('\n') != std::string::npos) __builtin_trap();
        auto parsed = nlohmann::json::parse(reply, nullptr, false);
        // `dump` answers with the state; every other command with {"ok":...}.
        if (parsed.is_discarded() || !parsed.is_object()) __builtin_trap();
        if (!parsed.contains("ok") && !parsed.contains("frame")) __builtin_trap();
    }
    eng::Runtime::DropScenes();
    return 0;
}
