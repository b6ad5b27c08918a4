#pragma once
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

// The master volume view of the audio mode, at the right of the timeline view: the fader and
// the meters of the sequence's master audio track.
class MasterVolumeView : public ZAF::WindowImpl, public qorcore::messaging::Listener {
public:
    MasterVolumeView(ZAF::SubView* parent, const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                     const qorcore::classref::InterfaceRef<TK::ITrack>& masterTrack,
                     const qorcore::messaging::StationName& panelStation);
    ~MasterVolumeView() override;

    // Binds the view to a sequence and its master audio track. Throws
    // qorcore::classref::NullInterfaceException for an empty sequence or one without audio tracks.
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    qorcore::classref::InterfaceRef<TK::ITrack> GetMasterTrack() const { return mMasterTrack; }
    const qorcore::messaging::StationName& GetPanelStation() const noexcept { return mPanelStation; }

    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // The whole view in the window background, so no part of the panel is left undrawn.
    void EraseBackgroundSelf(ZAF::DC& dc) override;

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::ITrack> mMasterTrack;
    qorcore::messaging::StationName mPanelStation;
    qorcore::messaging::StationName mTrackStation;
};

}  // namespace Vantrel
