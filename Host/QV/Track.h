#pragma once
#include <cstddef>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace QV {

// The editing model's view of one track for the UI: its name and the rules for a new one.
class HOST_API Track {
public:
    // The most UTF-16 units a track name holds.
    static constexpr std::size_t kMaxNameLength = 50;

    explicit Track(qorcore::classref::InterfaceRef<TK::ITrack> track) : mTrack(std::move(track)) {}
    Utf16String GetName() const;
    // A name is valid when it has something besides blanks, no control characters and at most
    // kMaxNameLength units. The sequence is the one the track is shown in.
    static bool IsNameValid(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const Utf16String& name);
    // Renames the track as one undo step; false when the name is not valid or is the same.
    bool SetName(const Utf16String& name);

private:
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
};

}  // namespace QV
