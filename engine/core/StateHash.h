#pragma once
// A fingerprint of the state a replay must reproduce: the clocks, the random generator,
// and every object of a scene in creation order (active flags, transforms, what each
// component adds through Component::HashState), its routines' waits, delayed calls and
// timed removals. The same seed and the same input give the same value, bit for bit.
// Reading it changes nothing.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace eng {

class Scene;

class StateHash {
  public:
    void Bytes(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;  // FNV-1a
    }
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        Bytes(&v, sizeof v);
    }
    void Add(std::string_view s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    uint64_t value() const { return value_; }

  private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

// The clocks, the random generator and the scene.
uint64_t HashState(const Scene& scene);

}  // namespace eng
