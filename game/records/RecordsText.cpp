/*
 * Turns stored figures and cause names into display text. A cause may be a plain name or have the
 * form "X of Y"; the words mostly come from X, while the thrower's number is taken from Y.
 */
#include "game/records/RecordsText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace records {

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string FormatDuration(double seconds) {
    // Catches NaN as well as the -1 that means none.
    if (!(seconds >= 0)) return "-";
    // Rounding comes before the split, so 59.6 becomes 60 and reads "1:00", not "0:60".
    const long total = std::lround(seconds);
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[32];
    if (h > 0)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", m, s);
    return text;
}

std::string CauseWords(const std::string& cause) {
    if (cause == "rim") return "THE RIM";
    if (StartsWith(cause, "trap ")) return Upper(cause.substr(5)) + " TRAP";
    if (StartsWith(cause, "monster ")) return "A MONSTER";
    if (StartsWith(cause, "boss ")) return "A BOSS";
    // "bullet of boss 2" becomes "BULLET", but a trap after " of " wins over what precedes it.
    const size_t of = cause.find(" of ");
    if (of != std::string::npos) {
        const std::string rest = cause.substr(of + 4);
        if (StartsWith(rest, "trap ")) return Upper(rest.substr(5)) + " TRAP";
        return Upper(cause.substr(0, of));
    }
    return Upper(cause);
}

// `boss` is written only when a number is found; on -1 it keeps the caller's value.
int CauseThrower(const std::string& cause, bool& boss) {
    const size_t of = cause.find(" of ");
    const std::string who = of == std::string::npos ? cause : cause.substr(of + 4);
    for (const char* prefix : {"monster ", "boss "}) {
        if (!StartsWith(who, prefix)) continue;
        const std::string digits = who.substr(std::string(prefix).size());
        // "bullet of monster 5" leaves "5" here; the two-digit limit keeps the sum below 100.
        if (digits.empty() || digits.size() > 2) return -1;
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        boss = prefix[0] == 'b';
        return n;
    }
    return -1;
}

}  // namespace records
