#include "QV/ProjectFileDigestSink.h"
#include <cstring>

namespace QV::projectfile {

using nlohmann::json;

namespace {
std::uint64_t Final(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}
}  // namespace

void ProjectFileDigestSink::Double(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Word(0x6a);
    Word(bits);
}

// The tag and the length in one word, then the text eight bytes a word (the last word filled
// up with zeros).
void ProjectFileDigestSink::Bytes(std::uint64_t tag, std::string_view text) {
    Word(tag << 56 ^ text.size());
    const char* p = text.data();
    std::size_t left = text.size();
    std::uint64_t w = 0;
    for (; left >= 8; p += 8, left -= 8) {
        std::memcpy(&w, p, 8);
        Word(w);
    }
    if (left) {
        // Put together in a register: bytes stored one by one and read back as a word would
        // wait for the stores.
        w = 0;
        for (std::size_t i = 0; i < left; ++i) w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        Word(w);
    }
}

// A value digests as its emission would.
void ProjectFileDigestSink::Value(const json& value) {
    switch (value.type()) {
        case json::value_t::object:
            BeginObject();
            for (auto it = value.begin(); it != value.end(); ++it) {
                Key(it.key());
                Value(it.value());
            }
            EndObject();
            break;
        case json::value_t::array:
            BeginArray();
            for (const json& e : value) Value(e);
            EndArray();
            break;
        case json::value_t::string: String(value.get_ref<const std::string&>()); break;
        case json::value_t::boolean: Bool(value.get<bool>()); break;
        case json::value_t::number_integer: Int(value.get<std::int64_t>()); break;
        case json::value_t::number_unsigned:
            Word(0x6c);
            Word(value.get<std::uint64_t>());
            break;
        case json::value_t::number_float: Double(value.get<double>()); break;
        case json::value_t::binary:
            Bytes(0x6d, std::string_view(reinterpret_cast<const char*>(value.get_binary().data()), value.get_binary().size()));
            break;
        default: Null(); break;
    }
}

CarriedObject::Digest ProjectFileDigestSink::Digest(const std::vector<CarriedObject::Digest>* parts) {
    if (parts) {
        Word(parts->size() + 0x7aull);
        for (const CarriedObject::Digest& d : *parts) {
            Word(d.a);
            Word(d.b);
        }
    }
    // The words dealt so far, then filled up to a whole round.
    const std::uint64_t count = mCount;
    Word(0x7f);
    while (mCount & 3) Word(0);
    auto rotate = [](std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); };
    return {Final(mLanes[0] ^ rotate(mLanes[1], 29) ^ count), Final(mLanes[2] ^ rotate(mLanes[3], 29) ^ (count * 0x9e3779b97f4a7c15ull))};
}

}  // namespace QV::projectfile
