/*
 * Appends JSON values to mOut as indented text, one member or element to a line, with empty
 * containers kept as {} or []. Value recurses through containers and sends texts and keys to
 * String. A binary value whose subtype is an index into mLists stands for a list already written
 * as text, which ListOfText puts in its place.
 */
#include "QV/ProjectFilePrettyText.h"
#include <array>
#include <charconv>
#include <cmath>

namespace QV::projectfile {

using nlohmann::json;

namespace {
constexpr int kIndentWidth = 4;
}

void PrettyText::Indent(int depth) { mOut.append(static_cast<std::size_t>(depth * kIndentWidth), ' '); }

void PrettyText::String(std::string_view text) {
    // Plain ASCII with nothing to escape is written as it is; anything else as the JSON library
    // writes it (escapes, and U+FFFD for invalid UTF-8).
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
            // dump adds the quotes itself, and with ASCII-only output off it leaves valid UTF-8
            // unescaped.
            mOut += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
    }
    mOut += '"';
    mOut += text;
    mOut += '"';
}

// The elements must already be separated by commas and indented for depth + 1; only the brackets
// are added. At depth 1 the closing bracket stands after 4 spaces.
void PrettyText::ListOfText(const std::string& elements, int depth) {
    if (elements.empty()) {
        mOut += "[]";
        return;
    }
    mOut += "[\n";
    mOut += elements;
    mOut += '\n';
    Indent(depth);
    mOut += ']';
}

// The caller has already indented the line or written the key, so the value starts where the
// output stands, and no newline follows it. Depth counts only for the lines after the first.
void PrettyText::Value(const json& value, int depth) {
    switch (value.type()) {
        case json::value_t::object: {
            if (value.empty()) {
                mOut += "{}";
                return;
            }
            mOut += "{\n";
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                // The comma goes before each member but the first, so none trails the last.
                if (!first) mOut += ",\n";
                first = false;
                Indent(depth + 1);
                String(it.key());
                mOut += ": ";
                Value(it.value(), depth + 1);
            }
            mOut += '\n';
            Indent(depth);
            mOut += '}';
            return;
        }
        case json::value_t::array: {
            if (value.empty()) {
                mOut += "[]";
                return;
            }
            mOut += "[\n";
            bool first = true;
            for (const json& element : value) {
                if (!first) mOut += ",\n";
                first = false;
                Indent(depth + 1);
                Value(element, depth + 1);
            }
            mOut += '\n';
            Indent(depth);
            mOut += ']';
            return;
        }
        case json::value_t::string: String(value.get_ref<const std::string&>()); return;
        case json::value_t::boolean: mOut += value.get<bool>() ? "true" : "false"; return;
        case json::value_t::null: mOut += "null"; return;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: {
            // The longest 64-bit integers, signed or unsigned, take 20 characters, so the
            // conversion cannot run out of room.
            std::array<char, 24> buffer;
            const auto result = value.is_number_unsigned()
                                    ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get<std::uint64_t>())
                                    : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get<std::int64_t>());
            mOut.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
            return;
        }
        case json::value_t::number_float: {
            const double d = value.get<double>();
            // JSON has no form for NaN or infinity.
            if (!std::isfinite(d)) {
                mOut += "null";
                return;
            }
            std::array<char, 64> buffer;
            // The library's shortest form that reads back as the same double; a whole number keeps
            // its fraction, so 2.0 is written "2.0" and stays a float when read.
            char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
            mOut.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
            return;
        }
        case json::value_t::binary:
            // With three lists, subtypes 0 to 2 pick one; a subtype of 3, or none, falls through
            // to the library's layout.
            if (const auto& b = value.get_binary(); mLists && b.has_subtype() && b.subtype() < mLists->size()) {
                ListOfText((*mLists)[b.subtype()], depth);
                return;
            }
            [[fallthrough]];
        default:
            // Binary values and the rest, as the JSON library lays them out.
            mOut += value.dump(kIndentWidth, ' ', false, json::error_handler_t::replace);
            return;
    }
}

}  // namespace QV::projectfile
