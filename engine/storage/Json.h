#pragma once
// JSON for records and files: insertion-ordered objects, compact text, and no exceptions
// out of a reader (a damaged file is an everyday event, not an exceptional one), so bad
// input comes back as nullopt or false.
//
// A record lists its fields once, in declaration order, and is then written and read by
// property name:
//   struct SpawnDatum {
//       int Code = 0;
//       float Time = 0;
//       static constexpr auto JsonFields() {
//           return std::make_tuple(eng::Field("Code", &SpawnDatum::Code),
//                                  eng::Field("Time", &SpawnDatum::Time));
//       }
//   };
//   eng::JsonText(datum)                          -> {"Code":3,"Time":0.5}
//   eng::ReadJson<std::vector<SpawnDatum>>(text)  -> the records, or nullopt
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

using Json = nlohmann::ordered_json;

template <class R, class T>
struct JsonField {
    const char* name;
    T R::*member;
};

template <class R, class T>
constexpr JsonField<R, T> Field(const char* name, T R::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

// Parses text; nullopt when it is not valid JSON.
std::optional<Json> ParseJson(std::string_view text);

// The double that prints as the float's shortest text, so that 0.1f is written "0.1"
// and not "0.10000000149011612".
double JsonFloat(float value);

// Compact text: no spaces, no line breaks. Strings that are not valid UTF-8 are written
// with U+FFFD in place of the bad bytes instead of failing.
std::string DumpCompact(const Json& json);

// Values: bool, integers, float, double, std::string, std::vector of values, records.
template <class T>
Json ToJson(const T& value);

// Fills `out` from `json`. A record takes the properties of its fields' names and keeps
// its own value for a property that is missing; other properties are ignored. False, with
// `out` untouched, when a value has the wrong type or does not fit.
template <class T>
bool FromJson(const Json& json, T& out);

// True when every property of the object `json` names a field of record T: a damaged
// property name shows up here, where reading would quietly keep the field's default.
template <JsonRecord T>
bool OnlyKnownFields(const Json& json);
// True when the object `json` has a property for every field of record T.
template <JsonRecord T>
bool HasEveryField(const Json& json);

template <class T>
std::string JsonText(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return DumpCompact(value);
    } else {
        return DumpCompact(ToJson(value));
    }
}

// Parses text into a default-constructed T; nullopt when either step fails.
template <class T>
std::optional<T> ReadJson(std::string_view text) {
    std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    T value{};
    if (!FromJson(*json, value)) return std::nullopt;
    return value;
}

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// Values below this round to FLT_MAX rather than overflow (FLT_MAX plus half an ulp).
inline const double kFloatLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);

template <class T>
bool ReadInteger(const Json& json, T& out) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (!json.is_number_integer()) return false;
    auto s = json.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(Limits::max()))
            return false;
    } else {
        if (s < static_cast<std::int64_t>(Limits::min()) ||
            s > static_cast<std::int64_t>(Limits::max()))
            return false;
    }
    out = static_cast<T>(s);
    return true;
}

template <class T>
bool ReadValue(const Json& json, T& out) {
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return false;
        return std::apply(
            [&](const auto&... field) {
                auto readField = [&](const auto& f) {
                    auto it = json.find(f.name);
                    return it == json.end() || ReadValue(*it, out.*(f.member));
                };
                return (readField(field) && ...);
            },
            T::JsonFields());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) return false;
        double d = json.get<double>();
        if (!(std::fabs(d) < kFloatLimit)) return false;
        out = static_cast<float>(d);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        out = json.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T items(json.size());
        for (size_t i = 0; i < items.size(); ++i) {
            typename T::value_type item{};
            if (!ReadValue(json[i], item)) return false;
            items[i] = std::move(item);
        }
        out = std::move(items);
        return true;
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
}

}  // namespace json_detail

template <JsonRecord T>
bool OnlyKnownFields(const Json& json) {
    if (!json.is_object()) return false;
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool known = std::apply([&](const auto&... f) { return ((it.key() == f.name) || ...); },
                                T::JsonFields());
        if (!known) return false;
    }
    return true;
}

template <JsonRecord T>
bool HasEveryField(const Json& json) {
    return json.is_object() &&
           std::apply([&](const auto&... f) { return (json.contains(f.name) && ...); },
                      T::JsonFields());
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        Json json = Json::object();
        std::apply([&](const auto&... f) { ((json[f.name] = ToJson(value.*(f.member))), ...); },
                   T::JsonFields());
        return json;
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (json_detail::IsVector<T>::value) {
        Json json = Json::array();
        for (const auto& item : value) json.push_back(ToJson(item));
        return json;
    } else {
        static_assert(json_detail::kUnsupported<T>, "no JSON form for this type");
    }
}

template <class T>
bool FromJson(const Json& json, T& out) {
    T value = out;
    if (!json_detail::ReadValue(json, value)) return false;
    out = std::move(value);
    return true;
}

}  // namespace eng
