/*
 * Walks a JSON tree from the top down and upgrades each object in place before its children are
 * visited. What an upgrade moves is therefore walked at its new place: the old media_reference of
 * a Clip.1 is reached, and reported if it needs a change itself, under
 * media_references.DEFAULT_MEDIA.
 */
#include "QV/OtioSchemaUpgrade.h"

namespace QV {

using nlohmann::json;

namespace {

void UpgradeObject(json& o, const std::string& place, const OtioSchemaUpgrade::Report& report) {
    auto schema = o.find("OTIO_SCHEMA");
    if (schema == o.end() || !schema->is_string()) return;
    const std::string name = schema->get<std::string>();
    if (!OtioSchemaUpgrade::IsOlderSchema(name)) return;
    auto rename = [&](const char* to) {
        report("older schema " + name + " read as " + to, place);
        *schema = to;
    };
    if (name == "Sequence.1") {
        rename("Track.1");
    } else if (name == "Filler.1") {
        rename("Gap.1");
    } else if (name == "SerializeableCollection.1") {
        rename("SerializableCollection.1");
    } else if (name == "Clip.1") {
        rename("Clip.2");
        json reference = o.contains("media_reference") ? o["media_reference"] : json(nullptr);
        o.erase("media_reference");
        // A clip without media, or with null, gets an explicit missing reference, so the new map
        // has an object as its entry.
        if (reference.is_null())
            reference = json{{"OTIO_SCHEMA", "MissingReference.1"}, {"name", ""}, {"available_range", nullptr},
                             {"available_image_bounds", nullptr}, {"metadata", json::object()}};
        // Entries already there win: a media_references in the file is kept and the old
        // media_reference is dropped.
        if (!o.contains("media_references")) o["media_references"] = json{{OtioSchemaUpgrade::kDefaultMediaKey, reference}};
        if (!o.contains("active_media_reference_key")) o["active_media_reference_key"] = OtioSchemaUpgrade::kDefaultMediaKey;
    } else if (name == "Marker.1") {
        rename("Marker.2");
        if (o.contains("range")) {
            // marked_range wins when both are there; range goes either way.
            if (!o.contains("marked_range")) o["marked_range"] = o["range"];
            o.erase("range");
        }
    }
}

// The place grows and shrinks as the walk goes down and up, so that no node costs a text of
// its own.
void Walk(json& v, std::string& place, const OtioSchemaUpgrade::Report& report, int depth) {
    if (depth > 256) return;  // the reader refuses such depth itself
    const std::size_t length = place.size();
    if (v.is_object()) {
        UpgradeObject(v, place, report);
        for (auto it = v.begin(); it != v.end(); ++it) {
            // Only objects and arrays can hold a schema, so plain values cost no place text.
            if (!it.value().is_structured()) continue;
            if (!place.empty()) place += '.';
            place += it.key();
            Walk(it.value(), place, report, depth + 1);
            // Cuts off the key and its dot again: tracks.children goes back to tracks.
            place.resize(length);
        }
    } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_structured()) continue;
            place += '[';
            place += std::to_string(i);
            place += ']';
            Walk(v[i], place, report, depth + 1);
            place.resize(length);
        }
    }
}

}  // namespace

// UpgradeObject asks here first, so a name needs both an entry in this list and a branch there.
bool OtioSchemaUpgrade::IsOlderSchema(std::string_view name) {
    return name == "Sequence.1" || name == "Filler.1" || name == "SerializeableCollection.1" || name == "Clip.1" || name == "Marker.1";
}

void OtioSchemaUpgrade::Apply(json& root, const Report& report) { Apply(root, "", report); }

void OtioSchemaUpgrade::Apply(json& value, const std::string& place, const Report& report) {
    std::string at = place;
    Walk(value, at, report, 0);
}

}  // namespace QV
