/*
 * Texts wait in a map keyed by path, so a newer text for a file takes the place of one not yet
 * written. A worker thread, or the calling thread when there is no worker, takes entries out one
 * at a time and runs the write function with the mutex released. A failed text moves to a second
 * map until a retry puts it back among the pending ones. Problems collect under the same mutex and
 * reach the log from Submit or Flush.
 */
#include "engine/storage/BackgroundWriter.h"

#include <utility>

namespace eng {

BackgroundWriter::BackgroundWriter(Mode mode, WriteFn write, std::chrono::milliseconds retryAfter)
    : write_(std::move(write)), retryAfter_(retryAfter) {
    if (mode == Mode::Background && kThreadsAvailable) worker_ = std::thread([this] { Work(); });
}

BackgroundWriter::~BackgroundWriter() {
    WaitIdle();
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void BackgroundWriter::Submit(const std::string& path, std::string text) {
    if (synchronous()) {
        std::unique_lock lock(mutex_);
        failed_.erase(path);
        RetryFailed();
        pending_[path] = std::move(text);
        while (!pending_.empty()) {
            auto next = pending_.begin();
            std::string file = next->first;
            std::string newest = std::move(next->second);
            pending_.erase(next);
            WriteOne(lock, file, std::move(newest));
        }
    } else {
        std::lock_guard lock(mutex_);
        // Drops an older text that failed, or a later retry would write it over this newer one.
        failed_.erase(path);
        pending_[path] = std::move(text);
    }
    wake_.notify_one();
    ReportProblems();
}

void BackgroundWriter::Flush() {
    {
        // A failed text is tried once more now: the game may be about to quit.
        std::unique_lock lock(mutex_);
        RetryFailed();
        while (synchronous() && !pending_.empty()) {
            auto next = pending_.begin();
            std::string file = next->first;
            std::string text = std::move(next->second);
            pending_.erase(next);
            WriteOne(lock, file, std::move(text));
        }
    }
    wake_.notify_one();
    WaitIdle();
    ReportProblems();
}

void BackgroundWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A text being written has already left pending_, so inFlight_ must be checked as well.
    idle_.wait(lock, [this] { return pending_.empty() && !inFlight_; });
}

void BackgroundWriter::RetryFailed() {
    // try_emplace keeps a text already pending for the path, which is newer than the failed one.
    for (auto& [path, text] : failed_) pending_.try_emplace(path, std::move(text));
    failed_.clear();
}

void BackgroundWriter::WriteOne(std::unique_lock<std::mutex>& lock, const std::string& path,
                                std::string text) {
    inFlight_ = true;
    lock.unlock();
    std::vector<Problem> problems;
    const bool written = write_(path, text, problems);
    lock.lock();
    inFlight_ = false;
    if (written) {
        failing_.erase(path);
    } else {
        // If a newer text arrived while the mutex was released, the failed one is obsolete and is
        // dropped.
        if (!pending_.count(path)) failed_[path] = std::move(text);
        // Three failures in a row report the first one; a success in between clears the path, so
        // the next failure is reported again.
        if (!failing_.insert(path).second) problems.clear();  // told already
    }
    problems_.insert(problems_.end(), problems.begin(), problems.end());
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto due = [this] { return stop_ || !pending_.empty(); };
        if (failed_.empty()) {
            wake_.wait(lock, due);
        } else if (!wake_.wait_for(lock, retryAfter_, due)) {
            RetryFailed();
        }
        if (pending_.empty()) {
            if (stop_) return;  // everything is written (or was tried and reported)
            continue;
        }
        auto next = pending_.begin();
        std::string path = next->first;
        std::string text = std::move(next->second);
        // Taken out before the write, so a Submit during it adds a fresh entry that is written
        // next.
        pending_.erase(next);
        WriteOne(lock, path, std::move(text));
        if (pending_.empty()) idle_.notify_all();
    }
}

void BackgroundWriter::ReportProblems() {
    std::vector<Problem> problems;
    {
        std::lock_guard lock(mutex_);
        problems.swap(problems_);
    }
    for (const Problem& p : problems) {
        if (p.level == LogLevel::Error) {
            Debug::LogError(p.text);
        } else {
            Debug::LogWarning(p.text);
        }
    }
}

}  // namespace eng
