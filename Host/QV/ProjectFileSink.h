#pragma once
// Where the writer puts the form of an object of a project file: built as a value to write, or
// only digested to tell whether the object changed. One emission serves both, so that what is
// compared is always what would be written.
#include <cstdint>
#include <string_view>
#include <nlohmann/json.hpp>

namespace QV::projectfile {

class ProjectFileSink {
public:
    virtual ~ProjectFileSink() = default;
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;
    // The key of the next member of the open object.
    virtual void Key(std::string_view key) = 0;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int(std::int64_t value) = 0;
    virtual void Double(double value) = 0;
    virtual void String(std::string_view value) = 0;
    // A value made elsewhere (what a file held).
    virtual void Value(const nlohmann::json& value) = 0;

    void Member(std::string_view key, const nlohmann::json& value) {
        Key(key);
        Value(value);
    }
};

}  // namespace QV::projectfile
