#pragma once
// Small persistent values by key (stat levels, seeds, flags). One file, "prefs.json" in
// the data directory: a JSON object in first-set order whose values are JSON integers
// (ints and bools as 0/1), JSON floats and strings. Read on first use; every change
// hands the whole file to a background writer, which replaces it atomically: a frame
// never waits on the disk, and a crash loses at most the change being written.
//
// A key that is absent, or holds another type, gives the default. A damaged file is
// reported, kept beside as a .bad copy (Files::KeepBadCopy) and read as empty, keeping any
// entries that could be understood. A file that is there but cannot be read is never
// written over: the session runs on defaults and leaves it as it is. Both are posted as
// StorageNotices for the player.
#include <string>
#include <string_view>

namespace eng {

struct Prefs {
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float value);  // not finite: refused
    static std::string GetString(std::string_view key, std::string_view def = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool def = false);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Forgets what was read; the next call reads the file again (a restart, for tests).
    // ProgramState::Reset does the same. Changing the data directory is noticed anyway.
    static void Reload();
    // Waits until every change is on disk: quitting, pausing and losing focus call it.
    static void Flush();
    static std::string FilePath();

    // Holds back the file write of every change made while it lives and writes them all
    // at its end, in one atomic rewrite: values that belong together (a price paid and the
    // level it bought) reach the file together or not at all. Batches may nest.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace eng
