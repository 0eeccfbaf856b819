/*
 * Runs the writer against an in-memory disk, so that what was written, in what order and who
 * reported it can be checked without real files. Tests hand a path and text to Submit, and the
 * writer passes them to the function made by FakeDisk::Fn, which records them. Hold, WaitForWrites
 * and Release pin a background write in flight, so no test has to sleep. The last test goes
 * through Prefs and a real directory instead.
 */
#include "engine/storage/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "StorageTest.h"
#include "engine/storage/Prefs.h"

using namespace eng;

namespace {

// A disk that records what it was given, and that can hold a write until let go.
class FakeDisk {
  public:
    BackgroundWriter::WriteFn Fn() {
        return [this](const std::string& path, std::string_view text,
                      std::vector<BackgroundWriter::Problem>& problems) {
            std::unique_lock lock(mutex_);
            // Recorded before the wait below, so WaitForWrites can return while this write is
            // still held.
            writes_.push_back(path + "=" + std::string(text));
            started_.notify_all();
            // Waiting gives up the mutex, which lets Release and writes() in while a write is
            // held.
            released_.wait(lock, [this] { return !held_; });
            if (text == "bad") problems.push_back({LogLevel::Error, "cannot write " + path});
            return text != "bad";
        };
    }
    // Takes no lock: the tests call it before their first Submit, when no write is running.
    void Hold() { held_ = true; }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    void WaitForWrites(size_t n) {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [&] { return writes_.size() >= n; });
    }
    std::vector<std::string> writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable started_, released_;
    bool held_ = false;
    std::vector<std::string> writes_;
};

TEST(BackgroundWriter, SubmitsWhileAWriteIsInFlightCoalesceIntoTheNewest) {
    // Declared before the writer, because the write function keeps a pointer to the disk and may
    // be called until the writer is destroyed.
    FakeDisk disk;
    BackgroundWriter writer(BackgroundWriter::Mode::Background, disk.Fn());
    ASSERT_FALSE(writer.synchronous());
    disk.Hold();
    writer.Submit("prefs", "1");
    disk.WaitForWrites(1);  // in flight, held: the submits below return all the same
    writer.Submit("prefs", "2");
    writer.Submit("save", "a");
    writer.Submit("prefs", "3");
    writer.Submit("prefs", "4");
    disk.Release();
    writer.Flush();
    // The text 1 was already being written, so it stays. 2 and 3 give way to 4 while they wait,
    // and prefs keeps its place ahead of save because it was queued first.
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"prefs=1", "prefs=4", "save=a"}));
    writer.Flush();  // nothing pending: returns at once
    EXPECT_EQ(disk.writes().size(), 3u);
}

TEST(BackgroundWriter, ProblemsAreReportedOnTheThreadThatFlushes) {
    std::vector<std::string> errors;
    std::vector<std::thread::id> threads;
    Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
        // Noted for lines of every level, so the comparison with a single thread id below also
        // shows that nothing else was logged.
        threads.push_back(std::this_thread::get_id());
    });
    for (auto mode : {BackgroundWriter::Mode::Background, BackgroundWriter::Mode::Synchronous}) {
        SCOPED_TRACE(mode == BackgroundWriter::Mode::Background ? "background" : "synchronous");
        errors.clear();
        threads.clear();
        FakeDisk disk;
        BackgroundWriter writer(mode, disk.Fn());
        writer.Submit("prefs", "bad");
        writer.Flush();
        EXPECT_EQ(errors, std::vector<std::string>{"cannot write prefs"});
        EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    }
    // The sink refers to this test's local vectors and must not outlive them.
    Debug::SetSink(std::move(previous));
}

TEST(BackgroundWriter, ASynchronousWriterHasWrittenWhenSubmitReturns) {
    FakeDisk disk;
    BackgroundWriter writer(BackgroundWriter::Mode::Synchronous, disk.Fn());
    EXPECT_TRUE(writer.synchronous());
    writer.Submit("prefs", "1");
    EXPECT_EQ(disk.writes(), std::vector<std::string>{"prefs=1"});
    writer.Submit("prefs", "2");
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"prefs=1", "prefs=2"}));
}

TEST(BackgroundWriter, DestroyingTheWriterWritesWhatIsPending) {
    FakeDisk disk;
    {
        BackgroundWriter writer(BackgroundWriter::Mode::Background, disk.Fn());
        disk.Hold();
        writer.Submit("prefs", "1");
        disk.WaitForWrites(1);
        writer.Submit("prefs", "2");
        // Has to come before the scope ends: the writer's destructor needs the held write to
        // finish.
        disk.Release();
    }
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"prefs=1", "prefs=2"}));
}

class PrefsWriteTest : public storage_test::StorageTest {};

TEST_F(PrefsWriteTest, AFailedPreferencesWriteIsReportedAtTheNextFlush) {
    // A directory in the temporary file's place: the write cannot even begin.
    std::filesystem::create_directory(Path("prefs.json.tmp"));
    Prefs::SetInt("a", 1);
    Prefs::Flush();
    EXPECT_TRUE(LoggedError(Path("prefs.json.tmp")));
    EXPECT_EQ(Prefs::GetInt("a"), 1);  // kept for the next write
    std::filesystem::remove(Path("prefs.json.tmp"));
    log.clear();
    Prefs::SetInt("b", 2);
    // ReadRaw flushes first, so the write is done by then. The change to a that failed earlier
    // goes out together with b.
    EXPECT_EQ(ReadRaw("prefs.json"), R"({"a":1,"b":2})");
    EXPECT_TRUE(log.empty());
}

}  // namespace
