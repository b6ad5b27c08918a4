#pragma once
#include <string>
#include <vector>
#include "QV/ProjectFilePrettyText.h"
#include "QV/ProjectFileSink.h"

namespace QV::projectfile {

// Writes what is emitted into it straight as text, laid out as PrettyText lays out the same
// value. The members of an object must come in the order of their keys (as a value keeps them).
class ProjectFileTextSink final : public ProjectFileSink {
public:
    // At the nesting depth given, after what the text already holds on its line.
    ProjectFileTextSink(std::string& out, int depth) : mOut(out), mText(out), mDepth(depth) {}
    void BeginObject() override { Open('{', false); }
    void EndObject() override { Close('}'); }
    void BeginArray() override { Open('[', true); }
    void EndArray() override { Close(']'); }
    void Key(std::string_view key) override {
        NextLine();
        mText.String(key);
        mOut += ": ";
        mKeyed = true;
    }
    void Null() override { Scalar(nullptr); }
    void Bool(bool value) override { Scalar(value); }
    void Int(std::int64_t value) override { Scalar(value); }
    void Double(double value) override { Scalar(value); }
    void String(std::string_view value) override {
        BeforeValue();
        mText.String(value);
    }
    void Value(const nlohmann::json& value) override {
        BeforeValue();
        mText.Value(value, Depth());
    }

private:
    struct Container {
        bool array = false;
        bool empty = true;
    };
    int Depth() const { return mDepth + static_cast<int>(mOpen.size()); }
    // A member or element starts on a line of its own.
    void NextLine() {
        Container& open = mOpen.back();
        mOut += open.empty ? "\n" : ",\n";
        open.empty = false;
        mText.Indent(Depth());
    }
    // A value follows its key on the key's line; an element of a list starts a line.
    void BeforeValue() {
        if (mKeyed) mKeyed = false;
        else if (!mOpen.empty() && mOpen.back().array) NextLine();
    }
    template <class T>
    void Scalar(T value) {
        BeforeValue();
        mText.Value(nlohmann::json(value), Depth());
    }
    void Open(char bracket, bool array) {
        BeforeValue();
        mOut += bracket;
        mOpen.push_back({array, true});
    }
    void Close(char bracket) {
        const bool empty = mOpen.back().empty;
        mOpen.pop_back();
        if (!empty) {
            mOut += '\n';
            mText.Indent(Depth());
        }
        mOut += bracket;
    }

    std::string& mOut;
    PrettyText mText;
    int mDepth;
    std::vector<Container> mOpen;
    bool mKeyed = false;
};

}  // namespace QV::projectfile
