/*
 * Turns a run of sink calls into one JSON value: Key names the next member, Begin and End calls
 * open and close containers, and Take moves the result out once nothing is open.
 */
#pragma once
#include <vector>
#include "QV/ProjectFileSink.h"

namespace QV::projectfile {

// Builds the value emitted into it.
class ProjectFileJsonSink final : public ProjectFileSink {
public:
    void BeginObject() override { Open(nlohmann::json::object()); }
    void EndObject() override { mOpen.pop_back(); }
    void BeginArray() override { Open(nlohmann::json::array()); }
    void EndArray() override { mOpen.pop_back(); }
    void Key(std::string_view key) override { mKey = key; }
    void Null() override { Put(nullptr); }
    void Bool(bool value) override { Put(value); }
    void Int(std::int64_t value) override { Put(value); }
    void Double(double value) override { Put(value); }
    void String(std::string_view value) override { Put(std::string(value)); }
    void Value(const nlohmann::json& value) override { Put(value); }
    nlohmann::json Take() { return std::move(mValue); }

private:
    nlohmann::json* Put(nlohmann::json value);
    void Open(nlohmann::json empty) { mOpen.push_back(Put(std::move(empty))); }
    nlohmann::json mValue;
    // Pointers into mValue, innermost last. An array grows only while none of its elements is
    // open, so growth moves nothing pointed to here.
    std::vector<nlohmann::json*> mOpen;
    std::string mKey;
};

}  // namespace QV::projectfile
