#pragma once
// Reading the text of a project file and typed access to its values, with the place of each
// value in the messages of what is wrong with it.
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "qormediatypes/TickTime.h"

namespace QV::projectfile {

struct ReadError {
    std::string place;
    std::string reason;
};

[[noreturn]] void Fail(const std::string& place, const std::string& reason);

std::string Join(const std::string& base, const std::string& key);
std::string Index(const std::string& base, std::size_t i);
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

const nlohmann::json& Member(const nlohmann::json& o, const char* key, const std::string& place);
// Nothing when absent or null.
const nlohmann::json* Optional(const nlohmann::json& o, const char* key);
std::string String(const nlohmann::json& v, const std::string& place);
std::string OptString(const nlohmann::json& o, const char* key, const std::string& place, const std::string& fallback = {});
bool Bool(const nlohmann::json& v, const std::string& place);
bool OptBool(const nlohmann::json& o, const char* key, const std::string& place, bool fallback);
std::int64_t Int(const nlohmann::json& v, const std::string& place);
std::int64_t OptInt(const nlohmann::json& o, const char* key, const std::string& place, std::int64_t fallback);
std::int32_t OptInt32(const nlohmann::json& o, const char* key, const std::string& place, std::int32_t fallback);
double Double(const nlohmann::json& v, const std::string& place);
// A finite number.
double Finite(const nlohmann::json& v, const std::string& place);
// Ticks within the model's time range.
qormediatypes::TickTime Ticks(const nlohmann::json& v, const std::string& place);
// Ticks, or kTime_Invalid when absent or null.
qormediatypes::TickTime OptTicks(const nlohmann::json& o, const char* key, const std::string& place);
// A length within the model's time range, not negative.
qormediatypes::TickTime Length(const nlohmann::json& v, const std::string& place);

std::string Schema(const nlohmann::json& o, const std::string& place);
void ExpectSchema(const nlohmann::json& o, const std::string& place, std::initializer_list<const char*> schemas);

// A RationalTime as ticks (exactly, or a ReadError naming the place).
qormediatypes::TickTime Rational(const nlohmann::json& o, const std::string& place);
struct Range {
    qormediatypes::TickTime start;
    qormediatypes::TickTime duration;
};
// A TimeRange; its duration is not negative.
Range TimeRangeOf(const nlohmann::json& o, const std::string& place);

}  // namespace QV::projectfile
