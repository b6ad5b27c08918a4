#pragma once
#include <vector>
#include "QV/ProjectFileCarry.h"
#include "QV/ProjectFileSink.h"

namespace QV::projectfile {

// A 128-bit digest of what is emitted into it: kinds, keys and contents in order, two
// independent lanes mixed per word. Two forms with the same digest are taken as the same.
class ProjectFileDigestSink final : public ProjectFileSink {
public:
    void BeginObject() override { Word(0x61); }
    void EndObject() override { Word(0x62); }
    void BeginArray() override { Word(0x63); }
    void EndArray() override { Word(0x64); }
    void Key(std::string_view key) override { Bytes(0x65, key); }
    void Null() override { Word(0x66); }
    void Bool(bool value) override { Word(value ? 0x67 : 0x68); }
    void Int(std::int64_t value) override {
        Word(0x69);
        Word(static_cast<std::uint64_t>(value));
    }
    void Double(double value) override;
    void String(std::string_view value) override { Bytes(0x6b, value); }
    void Value(const nlohmann::json& value) override;
    // With the digests of its parts (a track's items) after what was emitted.
    CarriedObject::Digest Digest(const std::vector<CarriedObject::Digest>* parts = nullptr);

private:
    void Word(std::uint64_t w) {
        mA = (mA ^ w) * 0x100000001b3ull;
        mA ^= mA >> 29;
        mB = (mB + w) * 0x9e3779b97f4a7c15ull;
        mB = (mB << 31) | (mB >> 33);
    }
    // A text of the kind given (its tag).
    void Bytes(std::uint64_t tag, std::string_view text);
    std::uint64_t mA = 0xcbf29ce484222325ull, mB = 0x243f6a8885a308d3ull;
};

}  // namespace QV::projectfile
