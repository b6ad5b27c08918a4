#pragma once
// Reading the text of a project file and typed access to its values, with the place of each
// value in the messages of what is wrong with it.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <nlohmann/json.hpp>
#include "QV/OtioTime.h"
#include "QV/ProjectFilePackedView.h"
#include "QV/ProjectFilePlace.h"
#include "qormediatypes/TickTime.h"

namespace QV::projectfile {

struct ReadError {
    std::string place;
    std::string reason;
};

[[noreturn]] void Fail(const Place& place, const std::string& reason);

// The place of a member, and of an element of a list (see Place for how long keys must live).
inline Place Join(const Place& base, std::string_view key) { return base.Key(key); }
inline Place Index(const Place& base, std::size_t i) { return base.At(i); }
// A value as text, cut to a short excerpt for messages.
std::string Excerpt(const nlohmann::json& value);
std::string Quoted(const std::string& text);

// The parsed text: bare NaN and Infinity outside strings read as null, a number beyond the
// range of a double and text that is not JSON throw a ReadError at their line and column.
// With packItems the items of the timeline's tracks may come back packed (see Unpack).
nlohmann::json ParseText(std::string_view text, bool packItems = false);
// The same from a stream, items packed, without the messages: nothing when the text is not
// plain JSON.
std::optional<nlohmann::json> ParseStream(std::istream& in);
// An item of a track as it was parsed: the parser keeps each one packed (CBOR) as soon as it
// is read, so that a large document never lies in memory whole; unpacked here.
nlohmann::json Unpack(const nlohmann::json& item);
// The subtype of a packed item that holds no object of an older schema (see OtioSchemaUpgrade).
inline constexpr std::uint64_t kPackedInCurrentSchemas = 1;
// A value from its packed bytes (CBOR), built straight where it is returned.
nlohmann::json FromPacked(const std::vector<std::uint8_t>& bytes);
nlohmann::json FromPacked(const std::uint8_t* data, std::size_t size);

// What the accessors below take: a JSON value, or a value read where it lies packed. Of a
// JSON value they give references and pointers; of a packed value, values that stand in for
// both (see PackedView::Value).
using PackedValue = PackedView::Value;
template <class V>
using RefOf = std::conditional_t<std::is_same_v<V, nlohmann::json>, const nlohmann::json&, PackedValue>;
template <class V>
using PtrOf = std::conditional_t<std::is_same_v<V, nlohmann::json>, const nlohmann::json*, PackedValue>;

inline const nlohmann::json* Find(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}
inline PackedValue Find(const PackedValue& o, const char* key) { return o.Find(key); }
inline std::string TextOf(const nlohmann::json& v) { return v.get<std::string>(); }
inline std::string TextOf(const PackedValue& v) { return std::string(v.Text()); }
inline std::string_view TextViewOf(const nlohmann::json& v) { return v.get_ref<const std::string&>(); }
inline std::string_view TextViewOf(const PackedValue& v) { return v.Text(); }
inline bool BoolOf(const nlohmann::json& v) { return v.get<bool>(); }
inline bool BoolOf(const PackedValue& v) { return v.Bool(); }
inline std::int64_t IntegerOf(const nlohmann::json& v) { return v.get<std::int64_t>(); }
inline std::int64_t IntegerOf(const PackedValue& v) { return v.Integer(); }
inline std::uint64_t UnsignedOf(const nlohmann::json& v) { return v.get<std::uint64_t>(); }
inline std::uint64_t UnsignedOf(const PackedValue& v) { return v.Unsigned(); }
inline double NumberOf(const nlohmann::json& v) { return v.get<double>(); }
inline double NumberOf(const PackedValue& v) { return v.Number(); }
inline const nlohmann::json& ToJson(const nlohmann::json& v) { return v; }
inline nlohmann::json ToJson(const PackedValue& v) { return v.Json(); }
inline std::string Excerpt(const PackedValue& value) { return Excerpt(value.Json()); }

template <class V>
RefOf<V> Member(const V& o, const char* key, const Place& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto v = Find(o, key);
    if (!v) Fail(Join(place, key), "missing");
    return *v;
}
// Nothing when absent or null.
template <class V>
PtrOf<V> Optional(const V& o, const char* key) {
    if (!o.is_object()) return {};
    auto v = Find(o, key);
    return v && !v->is_null() ? v : PtrOf<V>{};
}
template <class V>
std::string String(const V& v, const Place& place) {
    if (!v.is_string()) Fail(place, "expected a text, found " + Excerpt(v));
    return TextOf(v);
}
template <class V>
std::string OptString(const V& o, const char* key, const Place& place, const std::string& fallback = {}) {
    auto v = Optional(o, key);
    return v ? String(*v, Join(place, key)) : fallback;
}
template <class V>
bool Bool(const V& v, const Place& place) {
    if (!v.is_boolean()) Fail(place, "expected true or false, found " + Excerpt(v));
    return BoolOf(v);
}
template <class V>
bool OptBool(const V& o, const char* key, const Place& place, bool fallback) {
    auto v = Optional(o, key);
    return v ? Bool(*v, Join(place, key)) : fallback;
}
template <class V>
std::int64_t Int(const V& v, const Place& place) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && UnsignedOf(v) > static_cast<std::uint64_t>(INT64_MAX)) Fail(place, "number too large");
        return IntegerOf(v);
    }
    if (v.is_number_float()) {
        const double d = NumberOf(v);
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    }
    Fail(place, "expected a whole number, found " + Excerpt(v));
}
template <class V>
std::int64_t OptInt(const V& o, const char* key, const Place& place, std::int64_t fallback) {
    auto v = Optional(o, key);
    return v ? Int(*v, Join(place, key)) : fallback;
}
template <class V>
std::int32_t OptInt32(const V& o, const char* key, const Place& place, std::int32_t fallback) {
    const std::int64_t n = OptInt(o, key, place, fallback);
    if (n < INT32_MIN || n > INT32_MAX) Fail(Join(place, key), "number out of the 32-bit range");
    return static_cast<std::int32_t>(n);
}
template <class V>
double Double(const V& v, const Place& place) {
    if (!v.is_number()) Fail(place, "expected a number, found " + Excerpt(v));
    return NumberOf(v);
}
// A finite number.
template <class V>
double Finite(const V& v, const Place& place) {
    const double d = Double(v, place);
    if (!std::isfinite(d)) Fail(place, "expected a finite number");
    return d;
}
// Ticks within the model's time range.
template <class V>
qormediatypes::TickTime Ticks(const V& v, const Place& place) {
    const std::int64_t n = Int(v, place);
    if (n > qormediatypes::kTime_Max.GetTicks() || n < qormediatypes::kTime_Min.GetTicks())
        Fail(place, "time " + Excerpt(v) + " is outside the range of times");
    return qormediatypes::TickTime(n);
}
// Ticks, or kTime_Invalid when absent or null.
template <class V>
qormediatypes::TickTime OptTicks(const V& o, const char* key, const Place& place) {
    auto v = Optional(o, key);
    return v ? Ticks(*v, Join(place, key)) : qormediatypes::kTime_Invalid;
}
// A length within the model's time range, not negative.
template <class V>
qormediatypes::TickTime Length(const V& v, const Place& place) {
    const qormediatypes::TickTime t = Ticks(v, place);
    if (t < qormediatypes::TickTime(0)) Fail(place, "negative duration");
    return t;
}

// The schema name of an object, held by the object.
template <class V>
std::string_view SchemaView(const V& o, const Place& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto v = Find(o, "OTIO_SCHEMA");
    if (!v || !v->is_string()) Fail(place, "missing OTIO_SCHEMA");
    return TextViewOf(*v);
}
template <class V>
std::string Schema(const V& o, const Place& place) {
    return std::string(SchemaView(o, place));
}
[[noreturn]] void FailSchema(const Place& place, const std::string& found, std::initializer_list<const char*> schemas);
template <class V>
void ExpectSchema(const V& o, const Place& place, std::initializer_list<const char*> schemas) {
    const std::string_view found = SchemaView(o, place);
    for (const char* s : schemas)
        if (found == s) return;
    FailSchema(place, std::string(found), schemas);
}

// A RationalTime as ticks (exactly, or a ReadError naming the place).
template <class V>
qormediatypes::TickTime Rational(const V& o, const Place& place) {
    ExpectSchema(o, place, {"RationalTime.1"});
    const auto& rateJson = Member(o, "rate", place);
    const double rateNumber = Double(rateJson, Join(place, "rate"));
    if (!(rateNumber > 0.0)) Fail(Join(place, "rate"), "rate " + Excerpt(rateJson) + " is not positive");
    auto rate = OtioTime::ExactRate(rateNumber);
    if (!rate)
        Fail(Join(place, "rate"), "rate " + Excerpt(rateJson) + " does not convert to ticks exactly (whole rates and NTSC rates do)");
    const auto& value = Member(o, "value", place);
    std::optional<qormediatypes::TickTime> ticks;
    if (value.is_number_integer() && !(value.is_number_unsigned() && UnsignedOf(value) > static_cast<std::uint64_t>(INT64_MAX)))
        ticks = OtioTime::ToTicks(IntegerOf(value), *rate);
    else if (value.is_number())
        ticks = OtioTime::ToTicks(NumberOf(value), *rate);
    else
        Fail(Join(place, "value"), "expected a number, found " + Excerpt(value));
    if (!ticks) Fail(place, "time " + Excerpt(value) + " at rate " + Excerpt(rateJson) + " is not a whole number of ticks in the range of times");
    return *ticks;
}
struct Range {
    qormediatypes::TickTime start;
    qormediatypes::TickTime duration;
};
// A TimeRange; its duration is not negative.
template <class V>
Range TimeRangeOf(const V& o, const Place& place) {
    ExpectSchema(o, place, {"TimeRange.1"});
    Range r{Rational(Member(o, "start_time", place), Join(place, "start_time")), Rational(Member(o, "duration", place), Join(place, "duration"))};
    if (r.duration < qormediatypes::TickTime(0)) Fail(Join(place, "duration"), "negative duration");
    return r;
}

}  // namespace QV::projectfile
