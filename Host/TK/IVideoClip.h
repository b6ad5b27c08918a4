#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"

namespace TK {

// The video side of a clip, as the frame renderer takes it: what to render from (the media
// reference) and how to show a frame it cannot decode.
class HOST_API IVideoClip : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0012, 0x0003, 0x0000, 0x564944434C495001ull);
    // The media reference of the clip's master clip (a path, UTF-8); empty for missing media.
    virtual std::string GetSourceReference() const = 0;
    virtual Utf16String GetClipName() const = 0;
    virtual bool IsStill() const = 0;
    virtual qormediatypes::FrameRate GetFrameRate() const = 0;
    // The colour in which a frame that cannot be decoded is drawn: 0xRRGGBB.
    virtual std::uint32_t GetPlaceholderColor() const = 0;
};

}  // namespace TK
