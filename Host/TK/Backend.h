#pragma once
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace TK {

// The media back end's global object. It carries the application-wide properties (the
// preferences, the clip label colours) through IProperties and INotification.
class HOST_API IBackend : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0030, 0x0001, 0x0000, 0x4241434B454E4401ull);
};

// The back end's global object; empty only while a test has taken it away.
HOST_API qorcore::classref::InterfaceRef<IBackend> GetBackend();
// Replaces the global object (tests); an empty reference leaves none, and ResetBackend
// brings a fresh default one back.
HOST_API void SetBackend(const qorcore::classref::InterfaceRef<IBackend>& backend);
HOST_API void ResetBackend();

}  // namespace TK
