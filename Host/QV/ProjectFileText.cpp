#include "QV/ProjectFileText.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include "HostPolicy.h"
#include "QV/OtioTime.h"

namespace QV::projectfile {

using nlohmann::json;
using qormediatypes::TickTime;

void Fail(const std::string& place, const std::string& reason) { throw ReadError{place, reason}; }

std::string Join(const std::string& base, const std::string& key) { return base.empty() ? key : base + "." + key; }
std::string Index(const std::string& base, std::size_t i) { return base + "[" + std::to_string(i) + "]"; }

namespace {

std::string Cut(std::string text) {
    const std::size_t n = host::policy::kProjectFileExcerptLength;
    if (text.size() <= n) return text;
    std::size_t end = n;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a UTF-8 sequence
    return text.substr(0, end) + "...";
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::ostringstream s;
    s << "line " << line << ", column " << column;
    return s.str();
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Bare NaN and Infinity tokens outside strings become null, padded so that places in the text
// stay where they were. A number token that overflows a double is refused at its place.
std::string Clean(std::string_view text) {
    std::string out(text);
    bool inString = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if ((c >= '0' && c <= '9') || (c == '-' && i + 1 < out.size() && out[i + 1] >= '0' && out[i + 1] <= '9')) {
            std::size_t end = i;
            while (end < out.size() && IsNumberChar(out[end])) ++end;
            const std::string token = out.substr(i, end - i);
            errno = 0;
            const double value = std::strtod(token.c_str(), nullptr);
            if (std::isinf(value) || (errno == ERANGE && value != 0.0))
                Fail(LineAndColumn(out, i), "number " + Cut(token) + " is out of range");
            i = end - 1;
            continue;
        }
        for (const char* token : {"-Infinity", "Infinity", "-Inf", "Inf", "NaN"}) {
            const std::size_t n = std::char_traits<char>::length(token);
            if (out.compare(i, n, token) != 0) continue;
            const char after = i + n < out.size() ? out[i + n] : ' ';
            if (std::isalnum(static_cast<unsigned char>(after)) || after == '_') continue;
            const std::string replacement = n >= 4 ? std::string("null") + std::string(n - 4, ' ') : std::string("null");
            out.replace(i, n, replacement);
            i += replacement.size() - 1;
            break;
        }
    }
    return out;
}

}  // namespace

std::string Excerpt(const json& value) { return Cut(value.dump(-1, ' ', false, json::error_handler_t::replace)); }
std::string Quoted(const std::string& text) { return "'" + Cut(text) + "'"; }

json ParseText(std::string_view text) {
    // Most files are plain JSON and parse as they are; only a text the parser refuses is looked
    // at token by token, for the bare non-finite numbers other tools write and for the place of
    // what is wrong.
    try {
        return json::parse(text);
    } catch (const json::exception&) {
    }
    const std::string cleaned = Clean(text);
    try {
        return json::parse(cleaned);
    } catch (const json::parse_error& e) {
        std::string reason = e.what();
        const auto pos = reason.find("syntax error");
        if (pos != std::string::npos) reason = reason.substr(pos);
        const std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        Fail(LineAndColumn(cleaned, byte), "not valid JSON: " + Cut(reason));
    } catch (const json::exception& e) {
        Fail("(text)", std::string("not valid JSON: ") + Cut(e.what()));
    }
}

const json& Member(const json& o, const char* key, const std::string& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto it = o.find(key);
    if (it == o.end()) Fail(Join(place, key), "missing");
    return *it;
}
const json* Optional(const json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}
std::string String(const json& v, const std::string& place) {
    if (!v.is_string()) Fail(place, "expected a text, found " + Excerpt(v));
    return v.get<std::string>();
}
std::string OptString(const json& o, const char* key, const std::string& place, const std::string& fallback) {
    const json* v = Optional(o, key);
    return v ? String(*v, Join(place, key)) : fallback;
}
bool Bool(const json& v, const std::string& place) {
    if (!v.is_boolean()) Fail(place, "expected true or false, found " + Excerpt(v));
    return v.get<bool>();
}
bool OptBool(const json& o, const char* key, const std::string& place, bool fallback) {
    const json* v = Optional(o, key);
    return v ? Bool(*v, Join(place, key)) : fallback;
}
std::int64_t Int(const json& v, const std::string& place) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) Fail(place, "number too large");
        return v.get<std::int64_t>();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    }
    Fail(place, "expected a whole number, found " + Excerpt(v));
}
std::int64_t OptInt(const json& o, const char* key, const std::string& place, std::int64_t fallback) {
    const json* v = Optional(o, key);
    return v ? Int(*v, Join(place, key)) : fallback;
}
std::int32_t OptInt32(const json& o, const char* key, const std::string& place, std::int32_t fallback) {
    const std::int64_t n = OptInt(o, key, place, fallback);
    if (n < INT32_MIN || n > INT32_MAX) Fail(Join(place, key), "number out of the 32-bit range");
    return static_cast<std::int32_t>(n);
}
double Double(const json& v, const std::string& place) {
    if (!v.is_number()) Fail(place, "expected a number, found " + Excerpt(v));
    return v.get<double>();
}
double Finite(const json& v, const std::string& place) {
    const double d = Double(v, place);
    if (!std::isfinite(d)) Fail(place, "expected a finite number");
    return d;
}
TickTime Ticks(const json& v, const std::string& place) {
    const std::int64_t n = Int(v, place);
    if (n > qormediatypes::kTime_Max.GetTicks() || n < qormediatypes::kTime_Min.GetTicks())
        Fail(place, "time " + Excerpt(v) + " is outside the range of times");
    return TickTime(n);
}
TickTime OptTicks(const json& o, const char* key, const std::string& place) {
    const json* v = Optional(o, key);
    return v ? Ticks(*v, Join(place, key)) : qormediatypes::kTime_Invalid;
}
TickTime Length(const json& v, const std::string& place) {
    const TickTime t = Ticks(v, place);
    if (t < TickTime(0)) Fail(place, "negative duration");
    return t;
}

std::string Schema(const json& o, const std::string& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto it = o.find("OTIO_SCHEMA");
    if (it == o.end() || !it->is_string()) Fail(place, "missing OTIO_SCHEMA");
    return it->get<std::string>();
}
void ExpectSchema(const json& o, const std::string& place, std::initializer_list<const char*> schemas) {
    const std::string found = Schema(o, place);
    for (const char* s : schemas)
        if (found == s) return;
    std::string expected;
    for (const char* s : schemas) expected += (expected.empty() ? "" : " or ") + std::string(s);
    Fail(place, "expected " + expected + ", found " + Quoted(found));
}

TickTime Rational(const json& o, const std::string& place) {
    ExpectSchema(o, place, {"RationalTime.1"});
    const json& rateJson = Member(o, "rate", place);
    const double rateNumber = Double(rateJson, Join(place, "rate"));
    if (!(rateNumber > 0.0)) Fail(Join(place, "rate"), "rate " + Excerpt(rateJson) + " is not positive");
    auto rate = OtioTime::ExactRate(rateNumber);
    if (!rate)
        Fail(Join(place, "rate"), "rate " + Excerpt(rateJson) + " does not convert to ticks exactly (whole rates and NTSC rates do)");
    const json& value = Member(o, "value", place);
    std::optional<TickTime> ticks;
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
        ticks = OtioTime::ToTicks(value.get<std::int64_t>(), *rate);
    else if (value.is_number())
        ticks = OtioTime::ToTicks(value.get<double>(), *rate);
    else
        Fail(Join(place, "value"), "expected a number, found " + Excerpt(value));
    if (!ticks) Fail(place, "time " + Excerpt(value) + " at rate " + Excerpt(rateJson) + " is not a whole number of ticks in the range of times");
    return *ticks;
}

Range TimeRangeOf(const json& o, const std::string& place) {
    ExpectSchema(o, place, {"TimeRange.1"});
    Range r{Rational(Member(o, "start_time", place), Join(place, "start_time")), Rational(Member(o, "duration", place), Join(place, "duration"))};
    if (r.duration < TickTime(0)) Fail(Join(place, "duration"), "negative duration");
    return r;
}

}  // namespace QV::projectfile
