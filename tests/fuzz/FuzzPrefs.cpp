// The preferences file as the game finds it on disk: any bytes at all.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Scratch.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace {

std::string DataDir() {
    static const std::string dir = [] {
        std::string d =
            (fuzz::ScratchRoot() / ("ringout-fuzz-prefs-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Debug::SetQuiet(true);
    const std::string dir = DataDir();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    eng::Files::SetDataDir(dir);
    {
        std::ofstream out(eng::Prefs::FilePath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::Prefs::Reload();
    // Every kind of read the game makes, on the keys it uses and on an absent one.
    for (const char* key :
         {"STAT20", "STAT21", "STAT22", "STAT23", "isContinue", "SAVELEVEL", "absent"}) {
        eng::Prefs::GetInt(key, 3);
        eng::Prefs::GetFloat(key, 0.5f);
        eng::Prefs::GetBool(key, true);
        eng::Prefs::GetString(key, "x");
        eng::Prefs::HasKey(key);
    }
    return 0;
}
