#include "MasterVolumeView.h"
#include "TK/INotification.h"
#include "TK/TKTypes.h"
#include "ZAF/ColorManager.h"
#include "ZAF/DC.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

MasterVolumeView::MasterVolumeView(ZAF::SubView* parent, const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                   const qorcore::classref::InterfaceRef<TK::ITrack>& masterTrack,
                                   const qorcore::messaging::StationName& panelStation)
    : ZAF::WindowImpl(parent), mSequence(sequence), mMasterTrack(masterTrack), mPanelStation(panelStation) {}

MasterVolumeView::~MasterVolumeView() = default;

void MasterVolumeView::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    if (!sequence || !sequence->GetTrackGroup(TK::kMediaType_Audio)) throw qorcore::classref::NullInterfaceException();
    if (!mTrackStation.empty()) qorcore::messaging::RemoveListener(mTrackStation, this);
    mTrackStation = {};
    mSequence = sequence;
    mMasterTrack = sequence->GetMasterTrack();
    qorcore::classref::InterfaceRef<TK::INotification> notification(mMasterTrack);
    if (notification) {
        mTrackStation = notification->GetStationName();
        qorcore::messaging::AddListener(mTrackStation, this);
    }
}

void MasterVolumeView::ReceiveMessage(const qorcore::messaging::Message&) {}

void MasterVolumeView::EraseBackgroundSelf(ZAF::DC& dc) {
    dc.FillRect(ClientRect(), ZAF::ColorManager::GetRGBA(ZAF::kColor_WindowBackground));
}

}  // namespace Vantrel
