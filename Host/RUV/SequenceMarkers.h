#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The host's marker helper of a timeline: the sequence whose markers the marker commands work
// on (none until set).
class HOST_API SequenceMarkers {
public:
    SequenceMarkers() = default;
    explicit SequenceMarkers(qorcore::classref::InterfaceRef<TK::ISequence> sequence) : mSequence(std::move(sequence)) {}

    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) { mSequence = sequence; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace RUV
