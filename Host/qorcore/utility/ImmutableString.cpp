/*
 * Builds the shared text behind the string type; empty input and a null pointer share one static
 * empty text, so a newly built string has text to point at.
 */
#include "qorcore/utility/ImmutableString.h"

namespace qorcore::utility {
namespace {
const std::shared_ptr<const std::string>& EmptyText() {
    static const auto empty = std::make_shared<const std::string>();
    return empty;
}
}  // namespace

ImmutableString::ImmutableString() : mText(EmptyText()) {}
ImmutableString::ImmutableString(const char* text)
    : mText(text && *text ? std::make_shared<const std::string>(text) : EmptyText()) {}
ImmutableString::ImmutableString(std::string_view text)
    : mText(text.empty() ? EmptyText() : std::make_shared<const std::string>(text)) {}
ImmutableString::ImmutableString(const std::string& text) : ImmutableString(std::string_view(text)) {}
// Unpaired surrogates in the input arrive here as U+FFFD.
ImmutableString::ImmutableString(const Utf16String& text) : ImmutableString(Utf16ToUtf8(text)) {}

}  // namespace qorcore::utility
