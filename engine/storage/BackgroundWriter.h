#pragma once
// Writes files off the frame thread. Submit hands over the latest whole text of a file;
// a worker writes it atomically (Files::WriteAllText's temporary file, fsync, rename).
// Texts submitted for a file while its write is in flight replace one another: only the
// newest is written next. Flush tries again what failed and waits until everything
// submitted is on disk or its write has failed. A text whose write failed is also tried
// again every `retryAfter` (until a newer one for the file replaces it), so it is stored
// once the disk allows. Problems met by
// the worker are reported in the developer log by the thread that submits or flushes
// next, never from the worker; a write failing again is not reported again.
//
//     BackgroundWriter writer;                 // threaded where the build has threads
//     writer.Submit(path, DumpCompact(json));  // returns at once
//     writer.Flush();                          // on quit, pause, focus loss
//
// A synchronous writer (a build without threads: the web) writes inside Submit, and tries
// a failed text again at the next Submit or Flush.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/Files.h"

namespace eng {

class BackgroundWriter {
  public:
    using Problem = Files::Problem;
    // Writes `text` over the file at `path`; false on failure, with what went wrong added.
    using WriteFn =
        std::function<bool(const std::string& path, std::string_view text, std::vector<Problem>&)>;

    enum class Mode { Background, Synchronous };
    static constexpr bool kThreadsAvailable =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    // Background falls back to Synchronous where the build has no threads.
    static constexpr std::chrono::milliseconds kRetryAfter{2000};
    explicit BackgroundWriter(Mode mode = Mode::Background, WriteFn write = AtomicFileWrite,
                              std::chrono::milliseconds retryAfter = kRetryAfter);
    ~BackgroundWriter();  // writes what is pending (reporting nothing: the log may be gone)
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(const std::string& path, std::string text);
    void Flush();
    bool synchronous() const {
        return !worker_.joinable();
    }

    static bool AtomicFileWrite(const std::string& path, std::string_view text,
                                std::vector<Problem>& problems) {
        return Files::WriteAllText(path, text, problems);
    }

  private:
    void Work();
    void WaitIdle();
    void ReportProblems();  // on the calling thread
    // Writes one text (the mutex not held) and files the outcome (the mutex held).
    void WriteOne(std::unique_lock<std::mutex>& lock, const std::string& path, std::string text);
    void RetryFailed();  // the mutex held: failed texts become pending again

    WriteFn write_;
    std::chrono::milliseconds retryAfter_;
    std::mutex mutex_;
    std::condition_variable wake_;                // new work, or stop
    std::condition_variable idle_;                // nothing pending and nothing in flight
    std::map<std::string, std::string> pending_;  // path -> newest text
    std::map<std::string, std::string> failed_;   // path -> text whose write failed
    std::set<std::string> failing_;               // paths whose last write failed
    bool inFlight_ = false;
    bool stop_ = false;
    std::vector<Problem> problems_;
    std::thread worker_;
};

}  // namespace eng
