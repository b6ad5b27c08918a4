#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

// A piece of media in the project: its reference, which media types it offers and how long
// each lasts. A still has no fixed end: its clips may be as long as the user makes them.
class HOST_API IMasterClip : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0011, 0x0001, 0x0000, 0x4D4153544552434Cull);
    virtual Utf16String GetName() const = 0;
    // The media reference (a path or URL, UTF-8); empty for media that is missing.
    virtual std::string GetMediaPath() const = 0;
    virtual bool HasMediaType(const MediaType& type) const = 0;
    // The first media time of the media (media times of clips count from it as well).
    virtual TickTime GetMediaStart() const = 0;
    // The length of the media of that type; kTime_Zero when it has none.
    virtual TickTime GetDuration(const MediaType& type) const = 0;
    virtual bool IsStill() const = 0;
    // Whether its media has a known end (false for stills and for media of unknown length).
    virtual bool HasFixedEnd() const = 0;
    // 0 for ordinary media; other kinds belong to features of the host.
    virtual std::int32_t GetContentType() const = 0;
    // Whether its media file is named but not found (the media folder as it now is).
    virtual bool IsOffline() const = 0;
    // For a nested sequence, the media time where its content ends (a clip may reach past it,
    // which plays nothing); kTime_Invalid for any other media.
    virtual TickTime GetNestedContentEnd() const = 0;
    // For a nested sequence, the markers inside it in media time (none for other media).
    virtual qorcore::classref::InterfaceRef<IMarkers> GetNestedMarkers() const = 0;
};

}  // namespace TK
