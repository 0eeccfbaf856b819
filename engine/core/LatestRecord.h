#pragma once
// A record of what happened since someone last took it, for tests and the console: what
// a windowed game never reads stays bounded, as only the latest `Kept` entries are kept.
//
//   LatestRecord<AudioPlay, 4096> plays;
//   plays.Add(play);
//   std::vector<AudioPlay> since = plays.Take();  // oldest first; the record is then empty
#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace eng {

template <class T, std::size_t Kept>
class LatestRecord {
  public:
    void Add(T entry) {
        if (entries_.size() == Kept) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    std::vector<T> Take() {
        std::vector<T> out(std::make_move_iterator(entries_.begin()),
                           std::make_move_iterator(entries_.end()));
        entries_.clear();
        return out;
    }
    void Clear() { entries_.clear(); }

  private:
    std::deque<T> entries_;
};

}  // namespace eng
