#pragma once
// Writes files off the frame thread. Submit hands over the latest whole text of a file;
// a worker writes it atomically (Files::WriteAllText's temporary file, fsync, rename).
// Texts submitted for a file while its write is in flight replace one another: only the
// newest is written next. Flush waits until everything submitted is on disk. Problems
// met by the worker are reported in the developer log by the thread that submits or
// flushes next, never from the worker.
//
//     BackgroundWriter writer;                 // threaded where the build has threads
//     writer.Submit(path, DumpCompact(json));  // returns at once
//     writer.Flush();                          // on quit, pause, focus loss
//
// A synchronous writer (a build without threads: the web) writes inside Submit.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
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
    explicit BackgroundWriter(Mode mode = Mode::Background, WriteFn write = AtomicFileWrite);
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

    WriteFn write_;
    std::mutex mutex_;
    std::condition_variable wake_;                // new work, or stop
    std::condition_variable idle_;                // nothing pending and nothing in flight
    std::map<std::string, std::string> pending_;  // path -> newest text
    bool inFlight_ = false;
    bool stop_ = false;
    std::vector<Problem> problems_;
    std::thread worker_;
};

}  // namespace eng
