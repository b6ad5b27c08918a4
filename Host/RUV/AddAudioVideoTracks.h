#pragma once
#include <cstddef>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace ZAF {
class SubView;
}

namespace RUV {

// The host's add-audio/video-tracks dialog for a view. This host has no such dialog: showing
// it records the request (for checks) and changes nothing.
class HOST_API AddAudioVideoTracks {
public:
    explicit AddAudioVideoTracks(ZAF::SubView* owner) : mOwner(owner) {}
    void DisplayAddTracksDialog(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

    // How often the dialog was asked for in this process.
    static std::size_t RequestCount();

private:
    ZAF::SubView* mOwner;
};

}  // namespace RUV
