#pragma once
// Small persistent values by key (stat levels, seeds, flags). One file, "prefs.json" in
// the data directory: a JSON object in first-set order whose values are JSON integers
// (ints and bools as 0/1), JSON floats and strings. Read on first use; every change
// hands the whole file to a background writer, which replaces it atomically: a frame
// never waits on the disk, and a crash loses at most the change being written.
//
// A whole number written as a float (4321.0) reads as that integer. A key that is absent
// gives the default; one that holds another type (a text where a number belongs) gives it
// too, but first the file as it was read is kept beside as a .bad copy
// (Files::KeepBadCopy), since the player's value may be in it. A damaged file is reported,
// kept in the same way and read as empty, keeping any entries that could be understood;
// a link in its place is moved aside unread. A file that is there but cannot be read is
// never written over: the session runs on defaults and leaves it as it is. Each is posted
// as a StorageNotice for the player, as is the first write of a session that fails; the
// writer keeps trying, so the values reach the disk once it allows.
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

    // A value read from the file is out of its bounds and the caller corrects it: the file
    // as it was read is kept first (once, as for damage) and the player told.
    static void KeepOriginal(std::string_view why);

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
