#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>
#include "HostExport.h"

namespace QV {

// Brings the objects of an interchange file written with older schema names and versions to
// the current ones before they are read: Sequence becomes Track, Filler becomes Gap, a Clip.1's
// media_reference becomes the default entry of a Clip.2's media_references, a Marker.1's range
// becomes a Marker.2's marked_range, SerializeableCollection is spelt SerializableCollection.
// Each change is reported with the kind and the place of the object.
class HOST_API OtioSchemaUpgrade {
public:
    using Report = std::function<void(const std::string& kind, const std::string& place)>;
    static void Apply(nlohmann::json& root, const Report& report);
    // The same for a value found at the place given.
    static void Apply(nlohmann::json& value, const std::string& place, const Report& report);
    // Whether objects of the schema named are brought to a current one.
    static bool IsOlderSchema(std::string_view name);
    // The key under which a Clip.2 keeps the reference that a Clip.1 had.
    static constexpr const char* kDefaultMediaKey = "DEFAULT_MEDIA";
};

}  // namespace QV
