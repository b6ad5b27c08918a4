#pragma once
// The text of a JSON value laid out as the project files are: four spaces per level, one member
// or element per line, keys in the value's order, invalid UTF-8 replaced. Written straight into
// a growing text, so that a large document is never held as a value and a text at once.
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

namespace QV::projectfile {

class PrettyText {
public:
    // lists: texts of lists that the value holds as binary values with a subtype, the number of
    // their text (see ListOfText).
    explicit PrettyText(std::string& out, const std::vector<std::string>* lists = nullptr) : mOut(out), mLists(lists) {}
    // The value at the nesting depth given (its first line is not indented: the caller has
    // written what comes before it on that line).
    void Value(const nlohmann::json& value, int depth = 0);
    // A list whose elements are already written as text at depth + 1, each on its own lines,
    // separated by ",\n" (nothing: an empty list).
    void ListOfText(const std::string& elements, int depth);
    // Spaces at the start of a line at the depth given.
    void Indent(int depth);
    void String(std::string_view text);

private:
    std::string& mOut;
    const std::vector<std::string>* mLists;
};

}  // namespace QV::projectfile
