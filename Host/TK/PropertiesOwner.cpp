/*
 * Folds a newer property change message into one already noted, so a key changed twice on one
 * owner is listed once.
 */
#include "TK/PropertiesOwner.h"

namespace TK {

void MergePropertiesChanged(qorcore::messaging::Message& noted, const qorcore::messaging::Message& newer) {
    // The casts are unchecked: both messages must be PropertiesChangedMessage.
    auto& a = static_cast<PropertiesChangedMessage&>(noted);
    const auto& b = static_cast<const PropertiesChangedMessage&>(newer);
    for (const auto& change : b.changes) {
        bool present = false;
        for (const auto& c : a.changes)
            if (c.first == change.first && c.second == change.second) present = true;
        if (!present) a.changes.push_back(change);
    }
}

}  // namespace TK
