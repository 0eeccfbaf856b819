/*
 * Loads a table as text, splits it into lines and each line into fields, then turns each field
 * into the narrowest type that fits. Read drives the helpers in that order: Split for lines and
 * fields, Clean for quotes and escapes, Typed for the value. A resource that can't be loaded, or
 * one with a header line alone, gives an empty list.
 */
#include "game/screens/CSVReader.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string_view>

#include "engine/storage/Resources.h"

// A comma separates fields only when an even number of quotes follows it on the line. In a,"b,c",d
// the first and last commas have two and zero quotes after them and split; the middle one has one
// and stays.
const char* const CSVReader::SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
// The two-character endings come first, so "\r\n" counts as one break and not as two with an empty
// line between.
const char* const CSVReader::LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";

namespace {

// Every piece between the separators, the empty ones at either end included.
std::vector<std::string> Split(const std::string& text, const std::regex& re) {
    std::vector<std::string> parts;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
        parts.emplace_back(from, (*it)[0].first);
        from = (*it)[0].second;
    }
    parts.emplace_back(from, text.cend());
    return parts;
}

std::string Clean(const std::string& v) {
    size_t first = v.find_first_not_of(CSVReader::TRIM_CHARS);
    size_t last = v.find_last_not_of(CSVReader::TRIM_CHARS);
    if (first == std::string::npos) return {};
    std::string bare;
    for (size_t i = first; i <= last; ++i)
        if (v[i] != '\\') bare += v[i];
    static constexpr std::string_view kBreak = "</ br>";
    std::string out;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (bare.compare(i, kBreak.size(), kBreak) == 0) {
            out += '\n';
            // The loop's own ++i takes the last step past the mark.
            i += kBreak.size() - 1;
        } else {
            out += bare[i];
        }
    }
    return out;
}

// Only blanks from `p` to the end.
bool Rest(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == '\0';
}

CSVReader::Value Typed(const std::string& v) {
    const char* s = v.c_str();
    char* end = nullptr;
    errno = 0;
    long i = std::strtol(s, &end, 10);
    // The whole field has to be a number: "12" is an int, "12a" stays text, "1.5" fails here and
    // becomes a float. 3000000000 is beyond an int and becomes a float too.
    if (end != s && errno == 0 && Rest(end) && i >= INT32_MIN && i <= INT32_MAX)
        return static_cast<int>(i);
    errno = 0;
    float f = std::strtof(s, &end);
    if (end != s && errno == 0 && Rest(end)) return f;
    return v;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
    std::vector<Row> list;
    auto text = eng::Resources::LoadText(file);
    if (!text) return list;
    const std::regex lineRe(LINE_SPLIT_RE);
    const std::regex splitRe(SPLIT_RE);
    std::vector<std::string> lines = Split(*text, lineRe);
    if (lines.size() <= 1) return list;
    std::vector<std::string> header = Split(lines[0], splitRe);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> values = Split(lines[i], splitRe);
        // A line whose first field is empty gives no row; this also drops the empty piece after a
        // final line break.
        if (values.empty() || values[0].empty()) continue;
        Row row;
        // A short line leaves its missing columns out of the row, and fields beyond the header are
        // ignored.
        for (size_t j = 0; j < header.size() && j < values.size(); ++j)
            row[header[j]] = Typed(Clean(values[j]));
        list.push_back(std::move(row));
    }
    return list;
}
