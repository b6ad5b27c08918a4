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
        w = 0;
        std::memcpy(&w, p, left);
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
    return {Final(mA), Final(mB)};
}

}  // namespace QV::projectfile
