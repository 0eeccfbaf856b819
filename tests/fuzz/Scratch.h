#pragma once
// Where a harness keeps the files it writes for every input: memory-backed where the
// system has it, since each input's files are written and synced.
#include <filesystem>
#include <system_error>

namespace fuzz {

inline std::filesystem::path ScratchRoot() {
    std::error_code ignored;
    return std::filesystem::is_directory("/dev/shm", ignored)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

}  // namespace fuzz
