#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace TK {

class ISequence;

// A track of a sequence. Its items are reached through IClipTrack.
class HOST_API ITrack : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0016, 0x0001, 0x0000, 0x545241434B000001ull);
    virtual MediaType GetMediaType() const = 0;
    // Its index in the track group of its media type (-1 for the submix and master tracks).
    virtual std::int32_t GetIndex() const = 0;
    virtual TrackRole GetRole() const = 0;
    virtual Utf16String GetName() const = 0;
    virtual bool IsLocked() const = 0;
    // Muted audio is silent; a muted video track is hidden.
    virtual bool IsMuted() const = 0;
    virtual bool IsSolo() const = 0;
    virtual bool IsTargeted() const = 0;
    virtual qorcore::classref::InterfaceRef<ISequence> GetSequence() const = 0;
};

}  // namespace TK
