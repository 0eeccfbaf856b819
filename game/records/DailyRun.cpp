#include "game/records/DailyRun.h"

#include <ctime>
#include <utility>

#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"

namespace daily {

namespace {

struct State {
    std::string today;  // set by --date
    bool active = false;
    std::string date;
    unsigned long long seed = 0;
    std::function<void()> onBegin;
    std::function<void()> freshStart;
};

State& S() {
    static State state;
    return state;
}

eng::ResetHook hook([] {
    State& s = S();
    s.active = false;
    s.date.clear();
    s.seed = 0;
});

constexpr uint64_t kFirstObjectId = uint64_t{1} << 40;

// The day's run starts as if the program had just begun: the clocks at zero and the draws
// from the day's seed, so that its replay, played in a program of its own, meets the same
// frames, and two players meet the same run whatever they did before.
struct FreshStart {
    FreshStart() {
        eng::SceneManager::SetBeforeBuild([](const std::string& scene) {
            if (scene != "PlayScene") return End();  // the run is left
            if (!S().active) return;
            eng::Engine::RestartClocks();
            eng::Random::InitState(S().seed);
            // Far above what a session numbers before it, so that the run's objects carry
            // the same numbers in every program that plays it.
            eng::Scene::NumberObjectsFrom(kFirstObjectId);
            if (S().freshStart) S().freshStart();
        });
    }
} freshStart;

int Digits(std::string_view s, size_t from, size_t count) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

bool Leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

bool IsDate(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (t[i] < '0' || t[i] > '9') return false;
    const int y = Digits(t, 0, 4), m = Digits(t, 5, 2), d = Digits(t, 8, 2);
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1970 || m < 1 || m > 12 || d < 1) return false;
    return d <= kDays[m - 1] + (m == 2 && Leap(y) ? 1 : 0);
}

long DayNumber(std::string_view date) {
    // Days from the civil date, counting years from March so that the leap day comes last.
    long y = Digits(date, 0, 4);
    const long m = Digits(date, 5, 2), d = Digits(date, 8, 2);
    y -= m <= 2;
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string Today() {
    if (!S().today.empty()) return S().today;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

void SetToday(std::string date) {
    S().today = std::move(date);
}

unsigned long long SeedOf(std::string_view date) {
    // FNV-1a over the date's text, then a finaliser that spreads neighbouring days apart.
    unsigned long long h = 1469598103934665603ull;
    for (char c : date) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    // A number a player can type back in as --seed, should they want the run again.
    return h & 0x7fffffffull;
}

bool Active() {
    return S().active;
}

const std::string& Date() {
    return S().date;
}

unsigned long long Seed() {
    return S().seed;
}

void Begin() {
    BeginOn(Today());
}

void BeginOn(std::string date) {
    State& s = S();
    s.active = true;
    s.seed = SeedOf(date);
    s.date = std::move(date);
    if (s.onBegin) s.onBegin();
}

void End() {
    State& s = S();
    s.active = false;
}

void SetBeginListener(std::function<void()> listener) {
    S().onBegin = std::move(listener);
}

void SetFreshStartHook(std::function<void()> hook) {
    S().freshStart = std::move(hook);
}

}  // namespace daily
