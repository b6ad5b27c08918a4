#pragma once
#include <cstdint>
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace Vantrel {

// The texts of a tip of the workspace's tools (localisation keys) and its id.
struct ToolsTipText {
    std::uint32_t id;
    const char* header;
    const char* body;
    const char* third;
};

// Offers the tip for the selection until the user has seen it three times: when one of its
// clips is anything but a still picture, the back-end preference shownKey (bool) is false and
// countKey (32-bit) below three. A tip the workspace showed sets shownKey and counts.
void OfferToolsTip(const ToolsTipText& text, const char* shownKey, const char* countKey,
                   const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

}  // namespace Vantrel
