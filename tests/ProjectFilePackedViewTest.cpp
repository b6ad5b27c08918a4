#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileText.h"
#include "TK/ClipTrackItem.h"
#include "TK/Project.h"
#include "TK/Sequence.h"
#include "TK/Track.h"

using nlohmann::json;
using QV::projectfile::PackedValue;
using QV::projectfile::PackedView;

namespace {

// What the reader asks of a value, asked of the packed one and of the JSON value alike.
void ExpectSame(const PackedValue& v, const json& j, const std::string& at) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(v);
    EXPECT_EQ(v.is_null(), j.is_null());
    EXPECT_EQ(v.is_boolean(), j.is_boolean());
    EXPECT_EQ(v.is_number_integer(), j.is_number_integer());
    EXPECT_EQ(v.is_number_unsigned(), j.is_number_unsigned());
    EXPECT_EQ(v.is_number_float(), j.is_number_float());
    EXPECT_EQ(v.is_string(), j.is_string());
    EXPECT_EQ(v.is_array(), j.is_array());
    EXPECT_EQ(v.is_object(), j.is_object());
    if (j.is_boolean()) {
        EXPECT_EQ(v.Bool(), j.get<bool>());
    }
    if (j.is_number_unsigned()) {
        EXPECT_EQ(v.Unsigned(), j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        EXPECT_EQ(v.Integer(), j.get<std::int64_t>());
    }
    if (j.is_number()) {
        EXPECT_EQ(v.Number(), j.get<double>());
    }
    if (j.is_string()) {
        EXPECT_EQ(v.Text(), j.get<std::string>());
    }
    EXPECT_EQ(v.Json(), j);
    if (j.is_array()) {
        ASSERT_EQ(v.size(), j.size());
        std::size_t i = 0;
        for (const PackedValue& e : v) {
            ExpectSame(v[i], j[i], at + "[" + std::to_string(i) + "]");
            EXPECT_EQ(e.Bytes(), v[i].Bytes());
            ++i;
        }
        EXPECT_FALSE(v[j.size()]);
    }
    if (j.is_object()) {
        ASSERT_EQ(v.size(), j.size());
        for (const auto& [key, value] : j.items()) ExpectSame(v.Find(key), value, at + "." + key);
        EXPECT_FALSE(v.Find("not a key"));
    }
}

// The item of a one-track timeline as the document reader packs it (lists and objects in parts,
// members in the order of the text).
json::binary_t PackedItem(const std::string& item) {
    const json document = QV::projectfile::ParseText(R"({"tracks": {"children": [{"children": [)" + item + "]}]}}", true);
    const json& packed = document["tracks"]["children"][0]["children"][0];
    EXPECT_TRUE(packed.is_binary());
    return packed.is_binary() ? packed.get_binary() : json::binary_t();
}

}  // namespace

// A packed value answers as the JSON value it packs, packed by the document reader or by the
// JSON library, whatever order its members come in.
TEST(ProjectFilePackedView, AnswersAsTheJsonValue) {
    const char* const items[] = {
        R"({"OTIO_SCHEMA": "Clip.2", "name": "a", "enabled": true, "markers": [], "metadata": {}})",
        R"({"z": 1, "a": -1, "m": 0, "big": 18446744073709551615, "low": -9223372036854775808, "over": 18446744073709551616})",
        R"({"f": [30.0, -2.5e-3, 0.1, 1e300, 4.9e-324, 0.5], "n": null, "no": false})",
        R"({"s": "\"\\\/\b\f\n\r\t", "u": "\u00e9\u20ac\ud83d\ude00\u0000", "": "empty key", "long": ")" "0123456789012345678901234567890123456789" R"("})",
        R"({"deep": {"b": [[], {}, [[1, [2, {"c": [3]}]]]], "a": {"y": {}, "x": []}}, "list": [{"k": 1}, {"k": 2}, {"k": 3}]})",
        R"({"ab": 1, "a": 2, "b": 3, "abc": 4, "aa": 5})",
    };
    for (const char* text : items) {
        SCOPED_TRACE(text);
        const json expected = json::parse(text);
        for (const auto& bytes : {PackedItem(text), json::binary_t(json::to_cbor(expected))}) {
            PackedView view;
            ASSERT_TRUE(view.Read(bytes.data(), bytes.size()));
            ExpectSame(view.Root(), expected, "item");
            EXPECT_EQ(view.Root().Bytes().size(), bytes.size());
        }
    }
}

// Forms a JSON value does not keep as they are, and broken bytes, are not taken: repeated keys
// (a JSON value keeps the last), cut values, bytes after the value, tags.
TEST(ProjectFilePackedView, RefusesWhatItCannotAnswerAsAJsonValue) {
    const std::vector<json::binary_t> refused = {
        PackedItem(R"({"a": 1, "b": 2, "a": 3})"),
        PackedItem(R"({"b": 1, "a": {"x": 1, "y": 2, "x": 2}})"),
        json::binary_t({0xBF, 0x61, 'a'}),
        json::binary_t({0x82, 0x01}),
        json::binary_t({0x01, 0x02}),
        json::binary_t({0xC1, 0x01}),
        json::binary_t({0xF9, 0x3C, 0x00}),
        json::binary_t({0x7F, 0x61, 'a', 0xFF}),
        json::binary_t(),
    };
    for (const auto& bytes : refused) {
        PackedView view;
        EXPECT_FALSE(view.Read(bytes.data(), bytes.size())) << json(bytes).dump();
    }
}

// Many keys out of order are taken as they come, and a repeat among them is still found.
TEST(ProjectFilePackedView, ManyKeysOutOfOrder) {
    std::string text = "{";
    for (int i = 4000; i > 0; --i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    const json expected = json::parse(text + "\"a\": 0}");
    const json::binary_t falling = PackedItem(text + "\"a\": 0}");
    PackedView view;
    ASSERT_TRUE(view.Read(falling.data(), falling.size()));
    EXPECT_FALSE(view.Root().Ordered());
    EXPECT_EQ(view.Root().Json(), expected);
    EXPECT_EQ(view.Root().Find("k17").Integer(), 17);
    const json::binary_t repeated = PackedItem(text + "\"k2000\": 0}");
    EXPECT_FALSE(view.Read(repeated.data(), repeated.size()));
}

// An item the packed view does not take is read as the JSON library reads it: a key given twice
// keeps its last value.
TEST(ProjectFilePackedView, ItemWithARepeatedKeyReadsItsLastValue) {
    const std::string item = R"({"OTIO_SCHEMA": "Clip.2", "name": "first", "media_references": {"DEFAULT_MEDIA":
        {"OTIO_SCHEMA": "ExternalReference.1", "target_url": "a.mov", "available_range": {"OTIO_SCHEMA": "TimeRange.1",
            "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 48}}}},
        "source_range": {"OTIO_SCHEMA": "TimeRange.1", "start_time": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 0},
            "duration": {"OTIO_SCHEMA": "RationalTime.1", "rate": 24, "value": 24}}, "name": "second"})";
    auto result = QV::ProjectFileReader::ReadText(R"({"OTIO_SCHEMA": "Timeline.1", "tracks": {"OTIO_SCHEMA": "Stack.1", "children": [
        {"OTIO_SCHEMA": "Track.1", "kind": "Video", "children": [)" + item + "]}]}}");
    ASSERT_TRUE(result.Ok()) << result.error->Message();
    TK::Track& track = *result.project->GetSequenceObject(0)->GetTrackObject(TK::kMediaType_Video, 0);
    ASSERT_EQ(track.GetClipCount(), 1u);
    EXPECT_EQ(track.Clips().begin()->second->GetAttributes().name, u"second");
}

// A place deeper than the parts it keeps inline still names every step.
TEST(ProjectFilePackedView, DeepPlacesNameEveryStep) {
    using QV::projectfile::Index;
    using QV::projectfile::Join;
    using QV::projectfile::Place;
    const Place track = Index("tracks.children", 2);
    const Place deep = Join(Index(Join(Join(Join(Index(Join(track, "children"), 7), "metadata.qv"), "opacity"), "keyframes"), 3), "time");
    EXPECT_EQ(Join(Index(Join(deep, "a"), 0), "b").Text(), "tracks.children[2].children[7].metadata.qv.opacity.keyframes[3].time.a[0].b");
    EXPECT_EQ(Join(Place(""), "k").Text(), "k");
    EXPECT_EQ(Index(Place(), 1).Text(), "[1]");
    EXPECT_EQ(Join(Place(std::string("owned")), "k").Text(), "owned.k");
}
