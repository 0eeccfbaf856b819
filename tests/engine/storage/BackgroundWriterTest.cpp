/*
 * Runs BackgroundWriter against a fake disk, then Prefs against real files, to pin down when text
 * is written, merged, retried and reported. FakeDisk supplies the write callback and shares its
 * state with the test under one mutex; holding it freezes a write in progress, so a test can
 * submit more text at a known moment. The writer tests run in background mode, synchronous mode or
 * both, since a failed write is retried by the background thread in one and by Flush in the other.
 * The final test takes the data folder away and puts it back.
 */
#include "engine/storage/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "StorageTest.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageNotices.h"

using namespace eng;

namespace {

// A disk that records what it was given, and that can hold a write until let go.
class FakeDisk {
  public:
    // The returned callback keeps a pointer to this disk, so the disk must outlive the writer. The
    // tests declare the disk first, which makes it the last to be destroyed.
    BackgroundWriter::WriteFn Fn() {
        return [this](const std::string& path, std::string_view text,
                      std::vector<BackgroundWriter::Problem>& problems) {
            std::unique_lock lock(mutex_);
            // Recorded before the wait and before success is decided, so writes_ lists attempts,
            // failed ones included, while written_ holds just what was stored.
            writes_.push_back(path + "=" + std::string(text));
            started_.notify_all();
            // Waiting gives up the mutex, so the test can still call Release, WaitForWrites or
            // writes while a write is held.
            released_.wait(lock, [this] { return !held_; });
            // Decided after the wait, so a change made by SetFull during a hold applies to the
            // held write.
            const bool fails = text == "bad" || full_;
            if (fails) problems.push_back({LogLevel::Error, "cannot write " + path});
            if (!fails) written_[path] = std::string(text);
            return !fails;
        };
    }
    void Hold() { held_ = true; }
    void SetFull(bool full) {
        std::lock_guard lock(mutex_);
        full_ = full;
    }
    // What the file holds now, waiting up to a few seconds for it to be `text`.
    std::string WaitForContent(const std::string& path, const std::string& text) {
        // 500 tries 10 ms apart allow about 5 seconds. The lock is dropped before each sleep, or
        // the writer's thread could not store anything meanwhile.
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard lock(mutex_);
                if (written_[path] == text) return text;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::lock_guard lock(mutex_);
        return written_[path];
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    void WaitForWrites(size_t n) {
        std::unique_lock lock(mutex_);
        // Tests the count and not the signal alone, so a write that began before this call is
        // noticed too. It returns once the nth write has started, which may be before it finishes.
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
    bool full_ = false;
    std::vector<std::string> writes_;
    std::map<std::string, std::string> written_;
};

TEST(BackgroundWriter, SubmitsWhileAWriteIsInFlightCoalesceIntoTheNewest) {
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
    // "1" was already with the disk and could not be replaced. "2" and "3" were still pending and
    // gave way to "4", so three writes cover five submits. The other path keeps its own pending
    // text.
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"prefs=1", "prefs=4", "save=a"}));
    writer.Flush();  // nothing pending: returns at once
    EXPECT_EQ(disk.writes().size(), 3u);
}

TEST(BackgroundWriter, ProblemsAreReportedOnTheThreadThatFlushes) {
    std::vector<std::string> errors;
    std::vector<std::thread::id> threads;
    // The sink refers to local vectors, so the previous sink must be put back before they go out
    // of scope.
    Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
        // Noted for messages of any level, so the one-element comparison below also fails if
        // something besides the error is logged.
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
    Debug::SetSink(std::move(previous));
}

// A full disk: the failure is reported once, and the newest text is written once there is
// room, without anything submitted again (in the background) or at the next flush (where
// there are no threads).
TEST(BackgroundWriter, AFailedWriteIsTriedAgainUntilTheDiskTakesIt) {
    std::vector<std::string> errors;
    Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    for (auto mode : {BackgroundWriter::Mode::Background, BackgroundWriter::Mode::Synchronous}) {
        SCOPED_TRACE(mode == BackgroundWriter::Mode::Background ? "background" : "synchronous");
        errors.clear();
        FakeDisk disk;
        // The 5 ms argument is the pause between tries, short enough for the 30 ms sleep below to
        // span several failures.
        BackgroundWriter writer(mode, disk.Fn(), std::chrono::milliseconds(5));
        disk.SetFull(true);
        writer.Submit("prefs", "1");
        writer.Submit("prefs", "2");
        writer.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a few tries fail
        writer.Flush();
        // Two submits, two flushes and the retries in between still give one message, so repeated
        // failures of the same write do not flood the log.
        EXPECT_EQ(errors, std::vector<std::string>{"cannot write prefs"});
        disk.SetFull(false);
        // Without a thread nothing retries by itself, so this flush makes the attempt. In
        // background mode the wait below gives the writer's thread time to do it.
        if (writer.synchronous()) writer.Flush();
        // The newest text is what arrives, although "1" was the first to fail.
        EXPECT_EQ(disk.WaitForContent("prefs", "2"), "2");
        writer.Submit("prefs", "3");
        writer.Flush();
        EXPECT_EQ(disk.WaitForContent("prefs", "3"), "3");
        EXPECT_EQ(errors.size(), 1u);
    }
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
        // The writer is destroyed at the end of this block, while the disk lives on to be
        // inspected. Release has to come first, or the held write would never end and the
        // destructor could not finish.
        disk.Release();
    }
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"prefs=1", "prefs=2"}));
}

class PrefsWriteTest : public storage_test::StorageTest {};

// The data folder goes away under the game (a file in its place) and comes back: the
// failure is logged and told to the player once, and the values reach the disk once it
// allows, without another change.
TEST_F(PrefsWriteTest, AFailedWriteIsToldOnceAndTriedAgainUntilItIsStored) {
    const std::string data = Path("data");
    Files::SetDataDir(data);
    Prefs::SetInt("a", 1);
    Prefs::Flush();
    // Renamed rather than deleted, so the stored {"a":1} survives and can be put back later.
    std::filesystem::rename(data, Path("away"));
    // A regular file now has the folder's name, so nothing can be created beneath it and writes
    // fail, whichever user runs the test.
    std::ofstream(data) << "not a folder";
    Prefs::SetInt("seeds", 9999);
    Prefs::Flush();
    EXPECT_TRUE(LoggedError(data + "/prefs.json"));
    EXPECT_EQ(Prefs::GetInt("seeds"), 9999);  // kept for the next try
    // Changes the value after a failure, so the retry has to store 10000 and not the 9999 that
    // failed first.
    Prefs::SetInt("seeds", 10000);
    Prefs::Flush();
    EXPECT_EQ(StorageNotices::Take(), std::vector{StorageNotice::PrefsNotKept});
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);

    std::filesystem::remove(data);
    std::filesystem::rename(Path("away"), data);
    std::string stored;
    // The retry runs on its own schedule, so the file is polled for up to 100 x 50 ms = 5 seconds.
    // No Flush is called here, which shows that the write comes back by itself.
    for (int i = 0; i < 100 && stored != R"({"a":1,"seeds":10000})"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stored = ReadRaw("data/prefs.json");
    }
    EXPECT_EQ(stored, R"({"a":1,"seeds":10000})");
    Prefs::SetInt("b", 2);
    Prefs::Flush();
    EXPECT_TRUE(StorageNotices::Take().empty()) << "told once a session";
    // The log has not been cleared since the first failure, so a count of one covers both failed
    // flushes, the retries and the recovery.
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
}

}  // namespace
