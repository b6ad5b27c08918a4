/*
 * Holds one marker: an id set at construction and a block of values read through the IMarker
 * getters. The friend Markers writes those values, since it files each marker under its time and
 * id.
 */
#pragma once
#include "HostExport.h"
#include "TK/Attachment.h"
#include "TK/IMarkers.h"

namespace TK {

// The values of a marker.
struct MarkerInfo {
    MarkerKind kind = MarkerKind::kSequence;
    TickTime time;
    TickTime duration;
    Utf16String name;
    Utf16String comment;
    bool operator==(const MarkerInfo&) const = default;
};

class HOST_API Marker : public qorcore::classref::RefCounted<IMarker>, public Attachable {
public:
    static qorcore::classref::InterfaceRef<Marker> Create(std::uint64_t id, const MarkerInfo& info);
    std::uint64_t GetID() const override { return mID; }
    MarkerKind GetKind() const override { return mInfo.kind; }
    TickTime GetTime() const override { return mInfo.time; }
    TickTime GetDuration() const override { return mInfo.duration; }
    Utf16String GetName() const override { return mInfo.name; }
    Utf16String GetComment() const override { return mInfo.comment; }
    const MarkerInfo& GetInfo() const noexcept { return mInfo; }

private:
    friend class Markers;
    // The id comes from the list's counter or from the caller; Markers::InsertMarker raises the
    // counter past it when needed.
    Marker(std::uint64_t id, const MarkerInfo& info) : mID(id), mInfo(info) {}
    std::uint64_t mID;
    MarkerInfo mInfo;
};

}  // namespace TK
