/*
 * Keeps text behind a shared pointer to a const string, so a copy costs a reference count and not
 * the characters. Equality, ordering and hashing go by the text, so it can key both ordered and
 * hashed containers.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"

namespace qorcore::utility {

// An immutable 8-bit string, cheap to copy: station names, property keys, image names.
class HOST_API ImmutableString {
public:
    ImmutableString();
    ImmutableString(const char* text);
    ImmutableString(std::string_view text);
    ImmutableString(const std::string& text);
    explicit ImmutableString(const Utf16String& text);

    const std::string& str() const noexcept { return *mText; }
    const char* c_str() const noexcept { return mText->c_str(); }
    std::size_t size() const noexcept { return mText->size(); }
    bool empty() const noexcept { return mText->empty(); }
    // The view is valid only while some copy still holds this text.
    operator std::string_view() const noexcept { return *mText; }

    // Copies share a pointer and match at once; separately built strings are compared by content.
    bool operator==(const ImmutableString& o) const noexcept { return mText == o.mText || *mText == *o.mText; }
    bool operator==(std::string_view o) const noexcept { return *mText == o; }
    bool operator==(const char* o) const noexcept { return *mText == o; }
    bool operator<(const ImmutableString& o) const noexcept { return *mText < *o.mText; }

private:
    // Null after a move, so a moved-from string must be assigned before it is read.
    std::shared_ptr<const std::string> mText;
};

}  // namespace qorcore::utility

template <>
struct std::hash<qorcore::utility::ImmutableString> {
    std::size_t operator()(const qorcore::utility::ImmutableString& s) const noexcept {
        return std::hash<std::string>()(s.str());
    }
};
