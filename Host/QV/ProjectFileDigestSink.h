#pragma once
#include <vector>
#include "QV/ProjectFileCarry.h"
#include "QV/ProjectFileSink.h"

namespace QV::projectfile {

// A 128-bit digest of what is emitted into it: kinds, keys and contents in order, as words
// dealt to four lanes in turn (mixed side by side, so that a word waits for no other) and
// folded into two halves at the end. Two forms with the same digest are taken as the same.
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
        mWords[mCount++ & 3] = w;
        if ((mCount & 3) == 0) Round();
    }
    void Round() {
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t acc = mLanes[i] + mWords[i] * 0xc2b2ae3d27d4eb4full;
            mLanes[i] = ((acc << 31) | (acc >> 33)) * 0x9e3779b185ebca87ull;
        }
    }
    // A text of the kind given (its tag).
    void Bytes(std::uint64_t tag, std::string_view text);
    std::uint64_t mLanes[4] = {0xcbf29ce484222325ull, 0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull};
    std::uint64_t mWords[4] = {};
    std::uint64_t mCount = 0;
};

}  // namespace QV::projectfile
