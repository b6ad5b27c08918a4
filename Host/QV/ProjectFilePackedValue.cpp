// Values of a project file kept packed (CBOR) are built again here, member by member where they
// go: keys of the packed form usually come in order, so that each member is placed at the end
// of its object without a search.
#include <cstring>
#include "QV/ProjectFileText.h"

namespace QV::projectfile {

using nlohmann::json;

namespace {

class PackedValueReader {
public:
    PackedValueReader(const std::uint8_t* data, std::size_t size) : mAt(data), mEnd(data + size) {}

    // False for anything this reader does not take (the caller reads it the library's way).
    bool Read(json& out) { return Value(out, 0) && mAt == mEnd; }

private:
    static constexpr int kMaxDepth = 256;
    static constexpr std::uint64_t kUnknownLength = ~std::uint64_t(0);

    bool Byte(std::uint8_t& b) {
        if (mAt == mEnd) return false;
        b = *mAt++;
        return true;
    }
    bool Number(int bytes, std::uint64_t& n) {
        if (mEnd - mAt < bytes) return false;
        n = 0;
        for (int i = 0; i < bytes; ++i) n = (n << 8) | *mAt++;
        return true;
    }
    // The number that follows a head's first byte (its low five bits).
    bool Argument(std::uint8_t low, std::uint64_t& n) {
        if (low < 24) {
            n = low;
            return true;
        }
        switch (low) {
            case 24: return Number(1, n);
            case 25: return Number(2, n);
            case 26: return Number(4, n);
            case 27: return Number(8, n);
            case 31: n = kUnknownLength; return true;
            default: return false;
        }
    }
    bool Text(std::uint64_t length, std::string& text) {
        if (length == kUnknownLength || static_cast<std::uint64_t>(mEnd - mAt) < length) return false;
        text.assign(reinterpret_cast<const char*>(mAt), static_cast<std::size_t>(length));
        mAt += length;
        return true;
    }
    bool AtBreak() {
        if (mAt != mEnd && *mAt == 0xFF) {
            ++mAt;
            return true;
        }
        return false;
    }

    bool Value(json& out, int depth) {
        std::uint8_t head = 0;
        if (!Byte(head) || depth > kMaxDepth) return false;
        const std::uint8_t major = head >> 5, low = head & 0x1F;
        std::uint64_t n = 0;
        if (major == 7) return Simple(low, out);
        if (!Argument(low, n)) return false;
        switch (major) {
            case 0: out = n; return true;
            case 1:
                if (n > static_cast<std::uint64_t>(INT64_MAX)) return false;
                out = -1 - static_cast<std::int64_t>(n);
                return true;
            case 2: {
                std::string bytes;
                if (!Text(n, bytes)) return false;
                out = json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
                return true;
            }
            case 3: {
                out = json(json::value_t::string);
                return Text(n, out.get_ref<std::string&>());
            }
            case 4: {
                out = json::array();
                auto& elements = out.get_ref<json::array_t&>();
                for (std::uint64_t i = 0; n == kUnknownLength ? !AtBreak() : i < n; ++i) {
                    elements.emplace_back();
                    if (!Value(elements.back(), depth + 1)) return false;
                }
                return true;
            }
            case 5: {
                out = json::object();
                auto& members = out.get_ref<json::object_t&>();
                std::string key;
                for (std::uint64_t i = 0; n == kUnknownLength ? !AtBreak() : i < n; ++i) {
                    std::uint8_t keyHead = 0;
                    std::uint64_t length = 0;
                    if (!Byte(keyHead) || keyHead >> 5 != 3 || !Argument(keyHead & 0x1F, length) || !Text(length, key)) return false;
                    // A key given twice keeps its last value, as in the text.
                    auto it = members.emplace_hint(members.end(), std::move(key), nullptr);
                    if (!Value(it->second, depth + 1)) return false;
                }
                return true;
            }
            default: return false;  // tags
        }
    }

    bool Simple(std::uint8_t low, json& out) {
        std::uint64_t bits = 0;
        switch (low) {
            case 20: out = false; return true;
            case 21: out = true; return true;
            case 22: out = nullptr; return true;
            case 26: {
                if (!Number(4, bits)) return false;
                const auto narrow = static_cast<std::uint32_t>(bits);
                float f = 0;
                std::memcpy(&f, &narrow, sizeof f);
                out = static_cast<double>(f);
                return true;
            }
            case 27: {
                if (!Number(8, bits)) return false;
                double d = 0;
                std::memcpy(&d, &bits, sizeof d);
                out = d;
                return true;
            }
            default: return false;  // half floats and the rest
        }
    }

    const std::uint8_t* mAt;
    const std::uint8_t* mEnd;
};

}  // namespace

json FromPacked(const std::uint8_t* data, std::size_t size) {
    json value;
    if (PackedValueReader(data, size).Read(value)) return value;
    // The library's way, for forms this reader does not take and for its errors.
    value = json();
    nlohmann::detail::json_sax_dom_parser<json> builder(value, true);
    json::sax_parse(data, data + size, &builder, json::input_format_t::cbor, true);
    return value;
}

json FromPacked(const std::vector<std::uint8_t>& bytes) { return FromPacked(bytes.data(), bytes.size()); }

}  // namespace QV::projectfile
