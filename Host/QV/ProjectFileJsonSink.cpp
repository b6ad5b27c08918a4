/*
 * Places each emitted value as the root, at the end of the innermost open array, or in the
 * innermost open object under mKey.
 */
#include "QV/ProjectFileJsonSink.h"

namespace QV::projectfile {

using nlohmann::json;

json* ProjectFileJsonSink::Put(json value) {
    if (mOpen.empty()) {
        mValue = std::move(value);
        return &mValue;
    }
    json& parent = *mOpen.back();
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return &parent.back();
    }
    json& slot = parent[mKey];
    slot = std::move(value);
    return &slot;
}

}  // namespace QV::projectfile
