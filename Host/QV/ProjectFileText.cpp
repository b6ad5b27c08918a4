#include "QV/ProjectFileText.h"
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <sstream>
#include <vector>
#include "HostPolicy.h"
#include "QV/OtioSchemaUpgrade.h"
#include "QV/OtioTime.h"
#include "qorcore/utility/Utf8Encoding.h"

namespace QV::projectfile {

using nlohmann::json;
using qormediatypes::TickTime;

void Fail(const Place& place, const std::string& reason) { throw ReadError{place.Text(), reason}; }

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

// Bytes appended one value at a time, the room grown as they come.
class ByteBuffer {
public:
    void push_back(std::uint8_t b) {
        Room(1);
        mData[mSize++] = b;
    }
    void append(const void* data, std::size_t n) {
        Room(n);
        std::memcpy(mData.get() + mSize, data, n);
        mSize += n;
    }
    void clear() { mSize = 0; }
    const std::uint8_t* begin() const { return mData.get(); }
    const std::uint8_t* end() const { return mData.get() + mSize; }

private:
    void Room(std::size_t n) {
        if (mCapacity - mSize >= n) return;
        const std::size_t capacity = std::max(mCapacity * 2, std::max<std::size_t>(mSize + n, 4096));
        auto grown = std::make_unique<std::uint8_t[]>(capacity);
        if (mSize) std::memcpy(grown.get(), mData.get(), mSize);
        mData = std::move(grown);
        mCapacity = capacity;
    }
    std::unique_ptr<std::uint8_t[]> mData;
    std::size_t mSize = 0, mCapacity = 0;
};

// Builds the document as the parser reads it; each item of a track of the timeline
// (tracks.children[i].children[j]) is packed (CBOR) as it is read, never built as a value.
class PackingBuilder {
public:
    PackingBuilder(json& root, bool pack) : mRoot(root), mPack(pack) {}
    bool null() { return Packing() ? Pack(0xF6) : Put(nullptr) != nullptr; }
    bool boolean(bool v) { return Packing() ? Pack(v ? 0xF5 : 0xF4) : Put(v) != nullptr; }
    bool number_integer(json::number_integer_t v) {
        if (!Packing()) return Put(v) != nullptr;
        // A negative number n is packed as -1 - n.
        return v < 0 ? Head(0x20, static_cast<std::uint64_t>(-(v + 1))) : Head(0x00, static_cast<std::uint64_t>(v));
    }
    bool number_unsigned(json::number_unsigned_t v) { return Packing() ? Head(0x00, v) : Put(v) != nullptr; }
    bool number_float(json::number_float_t v, const json::string_t&) {
        if (!Packing()) return Put(v) != nullptr;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Pack(0xFB);
        // Most significant byte first, as one word.
        if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
        mPacked.append(&bits, 8);
        return true;
    }
    bool string(json::string_t& v) { return Packing() ? string_view(v) : Put(std::move(v)) != nullptr; }
    bool binary(json::binary_t& v) {
        return Packing() ? Bytes(0x40, reinterpret_cast<const char*>(v.data()), v.size()) : Put(json::binary(std::move(v))) != nullptr;
    }
    bool start_object(std::size_t) {
        if (Packing() || (mPack && AtTrackItem())) return Open(0xBF);
        return Open(json::object());
    }
    bool start_array(std::size_t) { return Packing() ? Open(0x9F) : Open(json::array()); }
    // A key or string the document reader still holds.
    bool key_view(std::string_view k) {
        if (Packing()) {
            mSchemaNext = k == "OTIO_SCHEMA";
            return Bytes(0x60, k.data(), k.size());
        }
        json::string_t text(k);
        return key(text);
    }
    bool string_view(std::string_view v) {
        if (Packing()) {
            if (mSchemaNext && OtioSchemaUpgrade::IsOlderSchema(v)) mOlderSchema = true;
            return Bytes(0x60, v.data(), v.size());
        }
        return Put(json::string_t(v)) != nullptr;
    }
    bool key(json::string_t& k) {
        if (Packing()) return key_view(k);
        mKeys.back() = k;
        mSlot = &(*mStack.back())[k];
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Packing() const { return mPackedDepth > 0; }
    bool Pack(std::uint8_t byte) {
        mPacked.push_back(byte);
        return true;
    }
    // A head of the major type given with its number, in the fewest bytes.
    bool Head(std::uint8_t major, std::uint64_t n) {
        if (n < 24) return Pack(static_cast<std::uint8_t>(major + n));
        const int bytes = n <= 0xFF ? 1 : n <= 0xFFFF ? 2 : n <= 0xFFFFFFFFull ? 4 : 8;
        Pack(static_cast<std::uint8_t>(major + (bytes == 1 ? 24 : bytes == 2 ? 25 : bytes == 4 ? 26 : 27)));
        for (int i = bytes - 1; i >= 0; --i) mPacked.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
        return true;
    }
    bool Bytes(std::uint8_t major, const char* data, std::size_t size) {
        Head(major, size);
        mPacked.append(data, size);
        return true;
    }
    // Containers stay where they are while they are open: nothing is added to their parent
    // until they close.
    json* Put(json v) {
        if (mStack.empty()) {
            mRoot = std::move(v);
            return &mRoot;
        }
        json& parent = *mStack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        *mSlot = std::move(v);
        return mSlot;
    }
    bool Open(json empty) {
        json* at = Put(std::move(empty));
        mStack.push_back(at);
        mKeys.emplace_back();
        return true;
    }
    // A packed container of unknown length (its items end at a break).
    bool Open(std::uint8_t head) {
        if (!Packing()) {
            mPacked.clear();
            mOlderSchema = false;
        }
        ++mPackedDepth;
        return Pack(head);
    }
    bool Close() {
        if (Packing()) {
            Pack(0xFF);
            // Kept at its size (the buffer, grown as it was written, serves the next item).
            if (--mPackedDepth == 0) {
                std::vector<std::uint8_t> bytes(mPacked.begin(), mPacked.end());
                Put(mOlderSchema ? json::binary(std::move(bytes)) : json::binary(std::move(bytes), kPackedInCurrentSchemas));
            }
            return true;
        }
        mStack.pop_back();
        mKeys.pop_back();
        return true;
    }
    bool AtTrackItem() const {
        return mStack.size() == 5 && mStack[0]->is_object() && mKeys[0] == "tracks" && mStack[1]->is_object() && mKeys[1] == "children" &&
               mStack[2]->is_array() && mStack[3]->is_object() && mKeys[3] == "children" && mStack[4]->is_array();
    }
    json& mRoot;
    std::vector<json*> mStack;
    std::vector<std::string> mKeys;
    json* mSlot = nullptr;
    bool mPack;
    // The item being packed, and how many of its containers are open.
    ByteBuffer mPacked;
    int mPackedDepth = 0;
    // Whether the next value is a schema name, and whether the item names an older schema.
    bool mSchemaNext = false;
    bool mOlderSchema = false;
};

// Input for the document reader: a whole text, or a stream read a block at a time.
class TextInput {
public:
    explicit TextInput(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}
    bool Refill() { return false; }
    const char* p;
    const char* end;
};

class StreamInput {
public:
    explicit StreamInput(std::istream& in) : mIn(in), mBuffer(1 << 16) {}
    bool Refill() {
        mIn.read(mBuffer.data(), static_cast<std::streamsize>(mBuffer.size()));
        p = mBuffer.data();
        end = p + mIn.gcount();
        return p != end;
    }
    const char* p = nullptr;
    const char* end = nullptr;

private:
    std::istream& mIn;
    std::vector<char> mBuffer;
};

// Reads a plain JSON document straight into the builder, with bare NaN and Infinity (as other
// tools write them) read as null. It answers false for anything else it does not take as it is
// (invalid text, numbers beyond a double, very long numbers): the caller reads such a text again
// the slow way, which also finds the place of what is wrong.
template <class Input>
class DocumentReader {
public:
    DocumentReader(Input& input, PackingBuilder& builder) : mIn(input), mBuilder(builder) {}

    bool Read() {
        if (!SkipSpace()) return false;
        if (Peek() == '\xEF' && !(Take() == 0xEF && Take() == 0xBB && Take() == 0xBF)) return false;  // a byte order mark
        for (;;) {
            if (!SkipSpace()) return false;
            const char c = Peek();
            if (c == '{' || c == '[') {
                ++mIn.p;
                if (!(c == '{' ? mBuilder.start_object(std::size_t(-1)) : mBuilder.start_array(std::size_t(-1)))) return false;
                if (!SkipSpace()) return false;
                if (Peek() == (c == '{' ? '}' : ']')) {
                    ++mIn.p;
                    if (!(c == '{' ? mBuilder.end_object() : mBuilder.end_array())) return false;
                } else {
                    mOpen.push_back(c);
                    if (c == '{' && !Key()) return false;
                    continue;
                }
            } else if (!Scalar()) {
                return false;
            }
            // After a value: the next member or element, or the ends of containers.
            for (;;) {
                if (mOpen.empty()) return !SkipSpace();  // nothing may follow the document
                if (!SkipSpace()) return false;
                const char next = *mIn.p++;
                const bool object = mOpen.back() == '{';
                if (next == ',') {
                    if (object && !Key()) return false;
                    break;
                }
                if (next != (object ? '}' : ']')) return false;
                mOpen.pop_back();
                if (!(object ? mBuilder.end_object() : mBuilder.end_array())) return false;
            }
        }
    }

private:
    bool More() { return mIn.p != mIn.end || mIn.Refill(); }
    char Peek() const { return *mIn.p; }
    // The next byte, or -1 at the end.
    int Take() { return More() ? static_cast<unsigned char>(*mIn.p++) : -1; }

    // Skips white space; false at the end of the text.
    bool SkipSpace() {
        for (;;) {
            // In a local (a byte read cannot change it), indentation eight spaces at a time: past
            // the spaces that start the next eight bytes at once.
            const char* p = mIn.p;
            const char* const end = mIn.end;
            for (std::uint64_t eight = 0; p != end; ++p) {
                while (end - p >= 8) {
                    std::memcpy(&eight, p, 8);
                    const std::uint64_t other = eight ^ 0x2020202020202020ull;
                    if (other == 0) {
                        p += 8;
                        continue;
                    }
                    if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(other) / 8;
                    break;
                }
                if (p == end || !(*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) break;
            }
            mIn.p = p;
            if (p != end) return true;
            if (!mIn.Refill()) return false;
        }
    }

    bool Key() {
        if (!SkipSpace() || *mIn.p++ != '"' || !String()) return false;
        if (!mBuilder.key_view(mString)) return false;
        // Most keys are followed by their colon at once.
        if (mIn.p != mIn.end && *mIn.p == ':') return ++mIn.p, true;
        return SkipSpace() && *mIn.p++ == ':';
    }

    bool Scalar() {
        const char c = *mIn.p;
        if (c == '"') {
            ++mIn.p;
            return String() && mBuilder.string_view(mString);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            bool whole = true;
            if (const char* end = NumberInPlace(whole)) {
                const char* first = mIn.p;
                mIn.p = end;
                return Converted(first, end, whole);
            }
            return Number();
        }
        for (const auto& [word, value] : kWords) {
            const std::size_t n = word.size();
            // In place when the word and the byte after it lie in the block read.
            if (static_cast<std::size_t>(mIn.end - mIn.p) > n && std::memcmp(mIn.p, word.data(), n) == 0 && !IsWordByte(mIn.p[n])) {
                mIn.p += n;
                return value == 0 ? mBuilder.null() : mBuilder.boolean(value > 0);
            }
        }
        mText.clear();
        if (!Word()) return false;
        if (mText == "true") return mBuilder.boolean(true);
        if (mText == "false") return mBuilder.boolean(false);
        if (mText == "null" || mText == "NaN" || mText == "Infinity" || mText == "Inf") return mBuilder.null();
        return false;
    }

    static bool IsWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
    // The words of the text that stand for values: true (1), false (-1), null (0).
    static constexpr std::pair<std::string_view, int> kWords[] = {{"true", 1}, {"false", -1}, {"null", 0}};

    // A bare word (letters, digits, '_') after what mText holds.
    bool Word() {
        while (More() && IsWordByte(*mIn.p)) {
            mText += *mIn.p++;
            if (mText.size() > 16) return false;
        }
        return true;
    }

    bool Digits() {
        bool any = false;
        while (More() && *mIn.p >= '0' && *mIn.p <= '9') {
            mText += *mIn.p++;
            any = true;
        }
        return any;
    }

    bool Number() {
        mText.clear();
        if (*mIn.p == '-') {
            mText += *mIn.p++;
            if (!More()) return false;
            if (*mIn.p == 'I') return Word() && (mText == "-Infinity" || mText == "-Inf") && mBuilder.null();
        }
        if (!More()) return false;
        if (*mIn.p == '0') mText += *mIn.p++;
        else if (!Digits()) return false;
        bool whole = true;
        if (More() && *mIn.p == '.') {
            mText += *mIn.p++;
            if (!Digits()) return false;
            whole = false;
        }
        if (More() && (*mIn.p == 'e' || *mIn.p == 'E')) {
            mText += *mIn.p++;
            if (More() && (*mIn.p == '+' || *mIn.p == '-')) mText += *mIn.p++;
            if (!Digits()) return false;
            whole = false;
        }
        return Converted(mText.data(), mText.data() + mText.size(), whole);
    }

    // The end of the number that starts the block read, when all of it and the byte after it
    // lie in the block; nothing otherwise (Number reads it then, or refuses it).
    const char* NumberInPlace(bool& whole) const {
        const char* p = mIn.p;
        const char* const end = mIn.end;
        const auto digits = [&] {
            const char* from = p;
            while (p != end && *p >= '0' && *p <= '9') ++p;
            return p != from;
        };
        if (*p == '-') ++p;
        if (p == end) return nullptr;
        if (*p == '0') ++p;
        else if (!digits()) return nullptr;
        if (p != end && *p == '.') {
            ++p;
            if (!digits()) return nullptr;
            whole = false;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            whole = false;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            if (!digits()) return nullptr;
        }
        return p != end && p - mIn.p <= 64 ? p : nullptr;
    }

    // A number token handed to the builder; whole: one without a fraction or exponent.
    bool Converted(const char* first, const char* last, bool whole) {
        if (last - first > 64) return false;
        if (whole) {
            if (*first == '-') {
                std::int64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) return mBuilder.number_integer(v);
            } else {
                std::uint64_t v = 0;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) return mBuilder.number_unsigned(v);
            }
        }
        // As the JSON library reads numbers: whole numbers beyond 64 bits become doubles (the
        // nearest, as strtod gives them).
        double v = 0;
        if (auto r = std::from_chars(first, last, v); r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
        return mBuilder.number_float(v, mText);
    }

    // Past the bytes from p that need no look (neither quote, backslash, control byte nor part
    // of a longer character), eight at a time; the rest are looked at one by one.
    static const char* PlainRun(const char* p, const char* end) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
        const auto zeroByte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
        for (std::uint64_t w = 0; end - p >= 8; p += 8) {
            std::memcpy(&w, p, 8);
            const std::uint64_t special = zeroByte(w ^ (kOnes * '"')) | zeroByte(w ^ (kOnes * '\\')) | ((w - kOnes * 0x20) & ~w) | w;
            if (special & kHigh) break;
        }
        return p;
    }

    // The rest of a string after its opening quote, as mString: where it has no escapes and
    // lies in one block, the text itself; otherwise mText.
    bool String() {
        {
            const char* p = mIn.p;
            const char* const end = mIn.end;
            p = PlainRun(p, end);
            while (p != end) {
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p;
            }
            if (p != end && *p == '"') {
                mString = std::string_view(mIn.p, static_cast<std::size_t>(p - mIn.p));
                mIn.p = p + 1;
                return true;
            }
        }
        mText.clear();
        if (!StringText()) return false;
        mString = mText;
        return true;
    }

    bool StringText() {
        for (;;) {
            const char* start = mIn.p;
            const char* p = start;
            const char* const end = mIn.end;
            while (p != end) {
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p;
            }
            mIn.p = p;
            mText.append(start, p);
            if (mIn.p == mIn.end) {
                if (!mIn.Refill()) return false;
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(*mIn.p++);
            if (c == '"') return true;
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (c >= 0x80) {
                if (!Utf8(c)) return false;
            } else {
                return false;  // a control character
            }
        }
    }

    // A UTF-8 sequence after its first byte, checked as the JSON library checks it.
    bool Utf8(unsigned char lead) {
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) more = 1;
        else if (lead == 0xE0) more = 2, low = 0xA0;
        else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) more = 2;
        else if (lead == 0xED) more = 2, high = 0x9F;
        else if (lead == 0xF0) more = 3, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) more = 3;
        else if (lead == 0xF4) more = 3, high = 0x8F;
        else return false;
        mText += static_cast<char>(lead);
        for (int i = 0; i < more; ++i) {
            const int c = Take();
            if (c < low || c > high) return false;
            mText += static_cast<char>(c);
            low = 0x80;
            high = 0xBF;
        }
        return true;
    }

    int Hex4() {
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Take();
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    }

    bool Escape() {
        const int c = Take();
        switch (c) {
            case '"': mText += '"'; return true;
            case '\\': mText += '\\'; return true;
            case '/': mText += '/'; return true;
            case 'b': mText += '\b'; return true;
            case 'f': mText += '\f'; return true;
            case 'n': mText += '\n'; return true;
            case 'r': mText += '\r'; return true;
            case 't': mText += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        int code = Hex4();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (Take() != '\\' || Take() != 'u') return false;
            const int low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        qorcore::utility::AppendUtf8(mText, static_cast<char32_t>(code));
        return true;
    }

    Input& mIn;
    PackingBuilder& mBuilder;
    std::vector<char> mOpen;
    std::string mText;
    std::string_view mString;
};

template <class Input>
std::optional<json> ReadDocument(Input& input, bool pack) {
    json root;
    PackingBuilder builder(root, pack);
    try {
        if (!DocumentReader<Input>(input, builder).Read()) return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return root;
}

template <class Input>
std::optional<json> ParsePlain(Input&& input, bool pack) {
    json root;
    PackingBuilder builder(root, pack);
    try {
        if (!json::sax_parse(std::forward<Input>(input), &builder)) return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::optional<json> ParseStream(std::istream& in) {
    StreamInput input(in);
    return ReadDocument(input, true);
}

json Unpack(const json& item) { return item.is_binary() ? FromPacked(item.get_binary()) : item; }


std::string Excerpt(const json& value) { return Cut(value.dump(-1, ' ', false, json::error_handler_t::replace)); }
std::string Quoted(const std::string& text) { return "'" + Cut(text) + "'"; }

json ParseText(std::string_view text, bool packItems) {
    // Most files are plain JSON and parse as they are; only a text the parser refuses is looked
    // at token by token, for the bare non-finite numbers other tools write and for the place of
    // what is wrong.
    TextInput input(text);
    if (auto parsed = ReadDocument(input, packItems)) return std::move(*parsed);
    if (auto parsed = ParsePlain(text, packItems)) return std::move(*parsed);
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

void FailSchema(const Place& place, const std::string& found, std::initializer_list<const char*> schemas) {
    std::string expected;
    for (const char* s : schemas) expected += (expected.empty() ? "" : " or ") + std::string(s);
    Fail(place, "expected " + expected + ", found " + Quoted(found));
}

}  // namespace QV::projectfile
