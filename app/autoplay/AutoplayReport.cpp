/*
 * Gathers the hits of an autoplay run, streams the finished report as JSON and reads the process's
 * memory figures. Hits refer to their causes by index, so AddHit fills both lists together and
 * Write turns each index back into its name. Write nests ObjectWriter objects, whose constructors
 * and destructors put the braces, so the scopes in the code are the nesting of the output.
 */
#include "app/autoplay/AutoplayReport.h"

#include <cstddef>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RINGOUT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Tested on a line of its own: a preprocessor without __has_feature could not parse the call, even
// behind a defined() check.
#define RINGOUT_ASAN 1
#endif
#endif
#if defined(RINGOUT_ASAN)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace autoplay {

void Report::AddHit(int round, long long frame, int lost, const std::string& cause) {
    // A cause seen before keeps its index and a new one goes at the end, so indices already stored
    // stay valid. With causes "rim" and "monster 3", another "monster 3" stores 1 and a first-time
    // cause stores 2. Round and lost must fit 16 signed bits.
    size_t index = 0;
    while (index < causes.size() && causes[index] != cause) ++index;
    if (index == causes.size()) causes.push_back(cause);
    hits.push_back({static_cast<int32_t>(frame), static_cast<int16_t>(round),
                    static_cast<int16_t>(lost), static_cast<uint16_t>(index)});
}

namespace {

// Writes the object's fields one by one, laid out as nlohmann's dump(2) lays them out.
class ObjectWriter {
  public:
    ObjectWriter(std::ostream& out, int depth) : out_(out), depth_(depth) { out_ << "{"; }
    // With no field written, the object closes as {} on one line.
    ~ObjectWriter() {
        if (!first_) out_ << "\n" << Indent(depth_);
        out_ << "}";
    }
    // A copy would write a second closing brace when destroyed.
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    template <class T>
    void Field(const char* key, const T& value) {
        Key(key);
        // The detour through a json value gives strings their quotes and escapes.
        out_ << nlohmann::json(value).dump();
    }
    // A list of items that `write(item, depth)` writes at the given depth.
    template <class List, class WriteItem>
    void ListField(const char* key, const List& items, WriteItem write) {
        Key(key);
        if (items.empty()) {
            out_ << "[]";
            return;
        }
        out_ << "[";
        bool firstItem = true;
        for (const auto& item : items) {
            out_ << (firstItem ? "\n" : ",\n") << Indent(depth_ + 2);
            firstItem = false;
            // The item gets its own depth so that its closing brace lines up: in an object at
            // depth 0, keys are indented two spaces and items four.
            write(item, depth_ + 2);
        }
        out_ << "\n" << Indent(depth_ + 1) << "]";
    }
    template <class Number>
    void NumberList(const char* key, const std::vector<Number>& items) {
        ListField(key, items, [this](Number n, int) { out_ << n; });
    }

  private:
    static std::string Indent(int depth) {
        return std::string(static_cast<size_t>(depth) * 2, ' ');
    }
    void Key(const char* key) {
        out_ << (first_ ? "\n" : ",\n") << Indent(depth_ + 1) << '"' << key << "\": ";
        first_ = false;
    }

    std::ostream& out_;
    int depth_;
    bool first_ = true;
};

}  // namespace

void Report::Write(std::ostream& out) const {
    {
        // The inner block destroys this writer, which puts the last brace, before the final
        // newline goes out.
        ObjectWriter report(out, 0);
        report.Field("roundsReached", roundsReached);
        report.Field("ending", ending);
        report.ListField("deaths", deaths, [&out](const Death& d, int depth) {
            ObjectWriter death(out, depth);
            death.Field("round", d.round);
            death.Field("frame", d.frame);
            death.Field("cause", d.cause);
        });
        report.Field("continues", continues);
        report.ListField("hits", hits, [&out, this](const Hit& h, int depth) {
            ObjectWriter hit(out, depth);
            hit.Field("round", h.round);
            hit.Field("frame", h.frame);
            hit.Field("lost", h.lost);
            hit.Field("cause", CauseOf(h));
        });
        // A negative start means that the seeds were never read: the report then says 0, where 5
        // at the end less -1 would claim 6.
        report.Field("seedsEarned", seedsAtStart < 0 ? 0 : seedsAtEnd - seedsAtStart);
        report.Field("frames", frames);
        report.Field("longestFrameMs", longestFrameMs);
        report.Field("residentKbAtStart", residentKbAtStart);
        report.Field("residentKbAtEnd", residentKbAtEnd);
        report.NumberList("residentKbByRound", residentKbByRound);
        report.NumberList("frameByRound", frameByRound);
        report.NumberList("heapKbByRound", heapKbByRound);
        report.NumberList("picturesKbByRound", picturesKbByRound);
    }
    out << "\n";
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the six characters of the label; stol skips the blanks before it and
        // stops at the unit. If the file cannot be opened, the loop never runs and the result is
        // 0.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

long PicturesKb() {
    return static_cast<long>(eng::Textures::PixelBytes() / 1024);
}

long HeapKb() {
#if defined(RINGOUT_ASAN)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    // glibc counts large blocks that it maps on their own apart from those in its arenas, so both
    // are added.
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
    return 0;
#endif
}

}  // namespace autoplay
