/*
 * Scans text for angle brackets and cuts it into runs, with one stack for colours and one for
 * sizes. Text takes the top of both, and since the stacks are independent, tags of different kinds
 * may close in crossed order. The bottom entry of each is the base look and stays in place. A
 * rejected tag goes back in as plain text, starting with its '<'.
 */
#include "engine/ui/TextMarkup.h"

#include <optional>

namespace eng {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Alpha stays 1 when only six digits are given: FF8000 becomes 1, 128/255, 0, 1.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Four digits at most keep the value within 9999, so the int can't overflow. Signs, decimal points
// and zero are refused.
std::optional<float> ParseSize(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v <= 0) return std::nullopt;
    return static_cast<float>(v);
}

class Parser {
  public:
    Parser(Color base, float size) : colors_{base}, sizes_{size}, baseAlpha_(base.a) {}

    // Applies the tag between '<' and '>' if it is one we know; false leaves it as text.
    bool Apply(std::string_view tag) {
        if (tag.rfind("color=#", 0) == 0) {
            std::optional<Color> c = ParseHexColor(tag.substr(7));
            if (!c) return false;
            // Scales by the base alpha, not by the enclosing tag's, so nested colours don't fade
            // each other.
            c->a *= baseAlpha_;
            colors_.push_back(*c);
            return true;
        }
        if (tag.rfind("size=", 0) == 0) {
            std::optional<float> s = ParseSize(tag.substr(5));
            if (!s) return false;
            sizes_.push_back(*s);
            return true;
        }
        // With just the base entry left, the closing tag falls through to false and is kept as
        // text.
        if (tag == "/color" && colors_.size() > 1) {
            colors_.pop_back();
            return true;
        }
        if (tag == "/size" && sizes_.size() > 1) {
            sizes_.pop_back();
            return true;
        }
        return false;
    }

    // Merging keeps a literal '<' from splitting a run: "a<b" arrives in three calls and ends as
    // one run.
    void Add(std::string_view text) {
        if (text.empty()) return;
        if (!runs_.empty() && runs_.back().color == colors_.back() &&
            runs_.back().size == sizes_.back())
            runs_.back().text += text;
        else
            runs_.push_back({std::string(text), colors_.back(), sizes_.back()});
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

  private:
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    float baseAlpha_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Color baseColor, float baseSize) {
    Parser p(baseColor, baseSize);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            p.Add(text.substr(i));
            break;
        }
        p.Add(text.substr(i, open - i));
        size_t close = text.find('>', open + 1);
        // A tag can't contain another '<'. In "<a <size=20>" the first '<' becomes text, and the
        // later tag is still found because scanning resumes one character on.
        size_t nextOpen = text.find('<', open + 1);
        if (close != std::string_view::npos &&
            (nextOpen == std::string_view::npos || close < nextOpen) &&
            p.Apply(text.substr(open + 1, close - open - 1))) {
            i = close + 1;
        } else {
            // Not a tag: the '<' is text, and scanning goes on right after it.
            p.Add(text.substr(open, 1));
            i = open + 1;
        }
    }
    return p.Take();
}

}  // namespace eng
