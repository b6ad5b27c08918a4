#pragma once
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"

namespace YM {

// A media importer of the media layer. A synthetic importer makes media from nothing (a colour
// matte, bars and tone): its name, and the texts that describe what it makes (the first names
// the media).
class HOST_API IMediaModule : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x594D0002, 0x0001, 0x0000, 0x4D4F44554C450001ull);
    virtual qorcore::utility::Utf16String GetName() const = 0;
    virtual std::vector<qorcore::utility::Utf16String> GetTexts() const = 0;
};

}  // namespace YM
