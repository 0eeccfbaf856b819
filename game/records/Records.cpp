#include "game/records/Records.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/StorageNotices.h"
#include "game/common/Counters.h"

namespace records {

namespace {

struct Store {
    bool loaded = false;
    bool writable = true;  // false while a file that could not be read stands there
    std::string path;
    RecordsBook book;
    double runSeconds = 0;
    bool runTimeKnown = false;
    bool playTimeUnwritten = false;  // play time added since the book was last handed over
};

Store& TheStore() {
    static Store store;
    return store;
}

// A write the disk refuses is tried again by the writer; the player hears of it once, as
// of the preferences: both are their progress.
std::atomic<bool> toldNotKept{false};

bool WriteAndTell(const std::string& path, std::string_view text,
                  std::vector<eng::Files::Problem>& problems) {
    if (eng::Files::WriteAllText(path, text, problems)) return true;
    if (!toldNotKept.exchange(true)) eng::StorageNotices::Post(eng::StorageNotice::PrefsNotKept);
    return false;
}

eng::BackgroundWriter& Writer() {
    static eng::BackgroundWriter writer(eng::BackgroundWriter::Mode::Background, WriteAndTell);
    return writer;
}

eng::ResetHook hook([] {
    Writer().Flush();
    TheStore() = Store{};
});

Store& Loaded() {
    Store& s = TheStore();
    const std::string path = Records::FilePath();
    if (s.loaded && s.path == path) return s;
    Writer().Flush();
    s = Store{};
    s.loaded = true;
    s.path = path;
    eng::Files::ReadResult read = eng::Files::Read(path);
    if (read.status == eng::Files::ReadStatus::Unreadable) {
        s.writable = false;
        eng::StorageNotices::Post(eng::StorageNotice::RecordsUnreadable);
        return s;
    }
    if (read.status == eng::Files::ReadStatus::Missing) return s;
    ReadBook parsed = ParseRecords(read.text);
    s.book = std::move(parsed.book);
    if (parsed.damaged) {
        eng::Debug::LogWarning("the records file " + path +
                               " is damaged; keeping a copy and what could be read");
        // Without a copy of the bytes the next write would lose them: leave the file be.
        if (!eng::Files::KeepBadCopy(path)) s.writable = false;
        eng::StorageNotices::Post(eng::StorageNotice::RecordsDamaged);
    }
    return s;
}

void Write(Store& s) {
    if (!s.writable) return;
    s.playTimeUnwritten = false;
    Writer().Submit(s.path, eng::DumpCompact(s.book.ToJson()));
}

// Every change goes the same way: to the book, then the whole book to the file.
template <class Change>
void Record(Change change) {
    Store& s = Loaded();
    change(s);
    Write(s);
}

}  // namespace

const RecordsBook& Records::Book() {
    return Loaded().book;
}

std::string Records::FilePath() {
    return eng::Files::Combine(eng::Files::persistentDataPath(), "records.json");
}

void Records::RunStarted() {
    Record([](Store& s) {
        s.book.runsStarted = SaturatingAdd(s.book.runsStarted, 1);
        s.runSeconds = 0;
        s.runTimeKnown = true;
    });
}

void Records::RunContinued() {
    Store& s = Loaded();
    s.runSeconds = 0;
    s.runTimeKnown = false;
}

void Records::RoundReached(int round) {
    if (round <= Book().bestRound) return;
    Record([round](Store& s) { s.book.bestRound = round; });
}

void Records::MonsterDefeated(int kind) {
    if (kind < 0 || kind >= kMonsterKinds) return;
    Record([kind](Store& s) {
        int& n = s.book.monsters[static_cast<size_t>(kind)];
        n = SaturatingAdd(n, 1);
    });
}

void Records::BossDefeated(int code) {
    if (code < 0 || code >= kBossCodes) return;
    Record([code](Store& s) {
        int& n = s.book.bosses[static_cast<size_t>(code)];
        n = SaturatingAdd(n, 1);
    });
}

void Records::Died(const std::string& cause) {
    Record([&cause](Store& s) {
        int& n = s.book.deaths[cause.empty() ? std::string("unknown") : cause];
        n = SaturatingAdd(n, 1);
    });
}

void Records::Cleared() {
    Record([](Store& s) {
        s.book.clears = SaturatingAdd(s.book.clears, 1);
        if (s.runTimeKnown && (s.book.fastestClear < 0 || s.runSeconds < s.book.fastestClear))
            s.book.fastestClear = s.runSeconds;
    });
}

void Records::SeedsEarned(int amount) {
    if (amount <= 0) return;
    Record([amount](Store& s) { s.book.seedsEarned = SaturatingAdd(s.book.seedsEarned, amount); });
}

void Records::AddPlayTime(double seconds) {
    if (!(seconds > 0)) return;
    // Every frame of play: the book read once is enough (a new data folder is noticed at
    // the next change that is written).
    Store& s = TheStore().loaded ? TheStore() : Loaded();
    s.book.secondsPlayed += seconds;
    s.runSeconds += seconds;
    s.playTimeUnwritten = true;
}

double Records::RunSeconds() {
    return Loaded().runSeconds;
}

bool Records::RunTimeKnown() {
    return Loaded().runTimeKnown;
}

void Records::DailyStarted(const std::string& date) {
    Record([&date](Store& s) {
        DayRecord& day = s.book.days[date];
        day.attempts = SaturatingAdd(day.attempts, 1);
        s.book.ForgetOldDays();
    });
}

void Records::DailyEnded(const std::string& date, int round, double seconds) {
    Record([&](Store& s) {
        DayRecord& day = s.book.days[date];
        // The better attempt reached further, or as far in less time.
        if (round > day.best || (round == day.best && (day.seconds < 0 || seconds < day.seconds))) {
            day.best = round;
            day.seconds = seconds;
        }
        s.book.ForgetOldDays();
    });
}

void Records::Flush() {
    // Play time waits for the next change; a flush (a pause, a quit) is one.
    Store& s = TheStore();
    if (s.loaded && s.playTimeUnwritten) Write(s);
    Writer().Flush();
}

void Records::Reload() {
    Writer().Flush();
    TheStore() = Store{};
}

}  // namespace records
