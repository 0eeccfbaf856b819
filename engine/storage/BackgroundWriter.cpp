/*
 * Passes file texts to one worker thread, or writes them on the caller's thread when no worker was
 * started. Submit leaves the newest text per path in a map; Work takes entries out one at a time
 * and writes each with the mutex released. WaitIdle sleeps until the map is empty and no write is
 * running.
 */
#include "engine/storage/BackgroundWriter.h"

#include <utility>

namespace eng {

BackgroundWriter::BackgroundWriter(Mode mode, WriteFn write) : write_(std::move(write)) {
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
        std::vector<Problem> problems;
        write_(path, text, problems);
        std::lock_guard lock(mutex_);
        problems_.insert(problems_.end(), problems.begin(), problems.end());
    } else {
        std::lock_guard lock(mutex_);
        pending_[path] = std::move(text);
    }
    wake_.notify_one();
    ReportProblems();
}

void BackgroundWriter::Flush() {
    WaitIdle();
    ReportProblems();
}

void BackgroundWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !inFlight_; });
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
        // A stop request ends the loop only once the map is empty, so texts still waiting are
        // written first.
        if (pending_.empty()) return;  // stopping, and everything is written
        auto next = pending_.begin();
        std::string path = next->first;
        std::string text = std::move(next->second);
        pending_.erase(next);
        // Set before the mutex is released, or WaitIdle could see an empty map and return in the
        // middle of this write.
        inFlight_ = true;
        lock.unlock();
        std::vector<Problem> problems;
        write_(path, text, problems);
        lock.lock();
        inFlight_ = false;
        problems_.insert(problems_.end(), problems.begin(), problems.end());
        if (pending_.empty()) idle_.notify_all();
    }
}

void BackgroundWriter::ReportProblems() {
    std::vector<Problem> problems;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list under the mutex reports each problem once and keeps logging
        // outside the lock.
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
