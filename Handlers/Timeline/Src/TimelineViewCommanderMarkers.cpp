#include "QV/MarkerActions.h"
#include "RUV/SequenceMarkers.h"
#include "RUV/SequencePlayer.h"
#include "TK/IMarkers.h"
#include "TimeBarArea.h"
#include "TimelineView.h"
#include "TimelineViewCommander.h"
#include "ZAF/Command.h"
#include "qorcore/classref/Exceptions.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using ZAF::FourCC;
using TickTime = qormediatypes::TickTime;

InterfaceRef<TK::IMarkers> TimelineViewCommander::SequenceMarkerList() const {
    InterfaceRef<TK::IMarkerOwner> owner(mOwner->GetSequence());
    if (!owner) throw qorcore::classref::NullInterfaceException();
    return owner->GetMarkers();
}

TickTime TimelineViewCommander::CurrentTime() const {
    const auto player = mOwner->GetSequencePlayer();
    return player ? player->GetCurrentPosition() : qormediatypes::kTime_Zero;
}

void TimelineViewCommander::RedrawRulerMarkers() {
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->Invalidate();
}

bool TimelineViewCommander::AddSequenceMarker(bool numbered) {
    const auto markers = SequenceMarkerList();
    const TickTime cti = CurrentTime();
    // A marker at the playhead itself is edited rather than doubled; this host has no marker
    // editor, so nothing happens then.
    if (QV::MarkerActions::GetMarker(markers, cti)) return true;
    qormediatypes::FrameRate rate;
    mOwner->GetFrameRate(rate);
    const TickTime at = rate.AlignToFrame(cti);
    // The frame-aligned time is the one added at: it must be free too.
    if (QV::MarkerActions::GetMarker(markers, at)) return true;
    const bool added = numbered ? RUV::SequenceMarkers::AddNextAvailableNumberedMarker(markers, {}, at)
                                : RUV::SequenceMarkers::AddUnnumberedMarker(markers, {}, at);
    if (added) RedrawRulerMarkers();
    return true;
}

bool TimelineViewCommander::GoToSequenceMarker(bool next) {
    const auto markers = SequenceMarkerList();
    const auto player = mOwner->GetSequencePlayer();
    if (QV::MarkerActions::GetNumberOfMarkers(markers) == 0 || !player) return true;
    const TickTime cti = player->GetCurrentPosition();
    const auto marker = next ? QV::MarkerActions::GetNextMarker(markers, cti) : QV::MarkerActions::GetPreviousMarker(markers, cti);
    if (!marker) return true;
    const TickTime t = QV::MarkerActions::GetTime(marker);
    player->SetPosition(t);
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->SetTime(t);
    return true;
}

bool TimelineViewCommander::ClearSequenceMarkerAtCTI() {
    const auto markers = SequenceMarkerList();
    if (const auto marker = QV::MarkerActions::GetMarker(markers, CurrentTime())) {
        if (QV::MarkerActions::RemoveMarker(markers, marker)) RedrawRulerMarkers();
    }
    return true;
}

bool TimelineViewCommander::ClearAllSequenceMarkers() {
    QV::MarkerActions::RemoveAllSequenceMarkers(SequenceMarkerList());
    RedrawRulerMarkers();
    return true;
}

bool TimelineViewCommander::ObeyMarkerCommand(const ZAF::Command& command) {
    if (!mOwner->GetSequence()) return false;
    switch (command.GetID()) {
        case FourCC("SSMU"): case FourCC("SUnM"): return AddSequenceMarker(false);
        case FourCC("SSMX"): case FourCC("SNNM"): return AddSequenceMarker(true);
        case FourCC("GSMX"): return GoToSequenceMarker(true);
        case FourCC("GSMP"): return GoToSequenceMarker(false);
        case FourCC("CSMC"): return ClearSequenceMarkerAtCTI();
        case FourCC("CSMA"): return ClearAllSequenceMarkers();
        default: return false;
    }
}

}  // namespace Vantrel
