#pragma once
// Where a value lies in a project file, as messages name it ("tracks.children[2].name"). A place
// is kept as its parts (keys and list indices) and written out only when a message needs it, so
// that reading names every value it reads without building a text for each. Keys are not
// copied: they must outlive the place (names in the code, or the value being read).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace QV::projectfile {

class Place {
public:
    Place() = default;
    // A place as text: a name in the code (not copied), or a text of its own (copied).
    Place(const char* text) {
        if (*text) Push({text, static_cast<std::uint32_t>(std::strlen(text)), 0});
    }
    Place(const std::string& text) : mPrefix(text) {}

    // The member key of the value at this place.
    Place Key(std::string_view key) const {
        Place p = *this;
        p.Push({key.data(), static_cast<std::uint32_t>(key.size()), 0});
        return p;
    }
    // The element i of the list at this place.
    Place At(std::size_t i) const {
        Place p = *this;
        p.Push({nullptr, 0, static_cast<std::uint32_t>(i)});
        return p;
    }

    std::string Text() const {
        std::string out = mPrefix;
        for (std::uint8_t i = 0; i < mCount; ++i) Append(out, mParts[i]);
        return out;
    }

private:
    // A key, or (without one) a list index.
    struct Part {
        const char* key;
        std::uint32_t length;
        std::uint32_t index;
    };
    static void Append(std::string& out, const Part& part) {
        if (!part.key) {
            out += '[';
            out += std::to_string(part.index);
            out += ']';
            return;
        }
        if (!out.empty()) out += '.';
        out.append(part.key, part.length);
    }
    void Push(const Part& part) {
        if (mCount == kParts) {
            // A deep place keeps its first parts as text.
            for (std::uint8_t i = 0; i < mCount; ++i) Append(mPrefix, mParts[i]);
            mCount = 0;
        }
        mParts[mCount++] = part;
    }

    static constexpr std::uint8_t kParts = 8;
    std::string mPrefix;
    Part mParts[kParts]{};
    std::uint8_t mCount = 0;
};

}  // namespace QV::projectfile
