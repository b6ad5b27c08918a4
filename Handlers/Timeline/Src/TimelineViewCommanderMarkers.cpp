// The marker commands of the timeline view: sequence markers (plain and numbered), disc markers
// and beat markers of the bound sequence, added at the frame-aligned playhead, visited, edited
// and removed; each change one undo step.
#include "FWK/Analytics.h"
#include "QV/SequencePointActions.h"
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
using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;

// Returns the list that holds both sequence and beat markers. It throws when the sequence is
// missing or does not offer the interface, so callers need no test of their own for that.
InterfaceRef<TK::IMarkers> TimelineViewCommander::SequenceMarkerList() const {
    InterfaceRef<TK::IMarkerOwner> owner(mOwner->GetSequence());
    if (!owner) throw qorcore::classref::NullInterfaceException();
    return owner->GetMarkers();
}

// Disc markers live in a list of their own, so a disc marker and a sequence marker at the same
// time do not block each other.
InterfaceRef<TK::IMarkers> TimelineViewCommander::DVDMarkerList() const {
    InterfaceRef<TK::IDVDMarkerOwner> owner(mOwner->GetSequence());
    if (!owner) throw qorcore::classref::NullInterfaceException();
    return owner->GetDVDMarkers();
}

// The raw player position, possibly between two frames. Marker lookups for clearing and editing
// use it, as the command status does.
TickTime TimelineViewCommander::CurrentTime() const {
    const auto player = mOwner->GetSequencePlayer();
    return player ? player->GetCurrentPosition() : qormediatypes::kTime_Zero;
}

TickTime TimelineViewCommander::AlignedCurrentTime() const {
    qormediatypes::FrameRate rate;
    mOwner->GetFrameRate(rate);
    // With no valid frame rate there is no grid to align to, so the time is used as it is.
    return rate.IsValid() ? rate.AlignToFrame(CurrentTime()) : CurrentTime();
}

bool TimelineViewCommander::IsPlayerStopped() const {
    const auto player = mOwner->GetSequencePlayer();
    // No player counts as stopped, so the marker editors can still open without one.
    return !player || player->IsStopped();
}

void TimelineViewCommander::RedrawRulerMarkers() {
    // Asks for a repaint and changes no marker, so it comes after the change. A view without a
    // ruler is skipped.
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->Invalidate();
}

// Sets player and ruler separately, since either may be missing; with no player the ruler still
// moves to t.
void TimelineViewCommander::MovePlayheadTo(TickTime t) {
    if (const auto player = mOwner->GetSequencePlayer()) player->SetPosition(t);
    if (auto ruler = mOwner->GetTimeBarArea()) ruler->SetTime(t);
}

MarkerRef TimelineViewCommander::GetSequenceMarkerAtClickPoint() const {
    const auto ruler = mOwner->GetTimeBarArea();
    // Tested before the list is fetched, so a view without a ruler gets an empty result rather
    // than an exception from SequenceMarkerList.
    if (!ruler) return {};
    for (const auto& m : QV::MarkerActions::GetMarkers(SequenceMarkerList()))
        if (ruler->IsMarkerAtClickPoint(m)) return m;
    return {};
}

// Same search as for sequence markers, but over the disc list and with the ruler's own hit test
// for disc markers. The first hit in list order wins.
MarkerRef TimelineViewCommander::GetDVDMarkerAtClickPoint() const {
    const auto ruler = mOwner->GetTimeBarArea();
    if (!ruler) return {};
    for (const auto& m : QV::DVDMarkerActions::GetMarkers(DVDMarkerList()))
        if (ruler->IsDVDMarkerAtClickPoint(m)) return m;
    return {};
}

MarkerRef TimelineViewCommander::GetBeatMarkerAtClickPoint() const {
    const auto ruler = mOwner->GetTimeBarArea();
    // Fetched from the shared list and filtered to beat markers, so a sequence marker under the
    // click is not returned.
    const auto beats = QV::MarkerActions::GetBeatMarkers(SequenceMarkerList());
    // Only a beat marker under the clicked point, even when it is the only one.
    if (!ruler) return {};
    for (const auto& m : beats)
        if (ruler->IsMarkerAtClickPoint(m)) return m;
    return {};
}

// Returns true on every path, even when nothing was added, so the command goes no further up the
// chain.
bool TimelineViewCommander::AddSequenceMarker(std::int32_t kind) {
    const auto markers = SequenceMarkerList();
    // May differ from the current time when the playhead is between frames, which is why both
    // times are tested below.
    const TickTime at = AlignedCurrentTime();
    // A marker where the add lands is edited instead (while stopped), not doubled.
    if (QV::MarkerActions::GetMarker(markers, at) || QV::MarkerActions::GetMarker(markers, CurrentTime())) {
        // Kind 1, the number asked for, does not turn into an edit; with a marker already there it
        // does nothing.
        if (kind != 1 && IsPlayerStopped()) {
            // The aligned time wins when both hold a marker. If only the unaligned position has
            // one, that one is edited.
            const TickTime t = QV::MarkerActions::GetMarker(markers, at) ? at : CurrentTime();
            if (RUV::SequenceMarkers::EditSequenceMarker(markers, t, mOwner->GetSequence())) RedrawRulerMarkers();
        }
        return true;
    }
    bool added = false;
    if (kind == 0) added = RUV::SequenceMarkers::AddUnnumberedMarker(markers, {}, at);
    else if (kind == 1) added = RUV::SequenceMarkers::AddNumberedMarker(markers, {}, at);
    else added = RUV::SequenceMarkers::AddNextAvailableNumberedMarker(markers, {}, at);
    if (added) RedrawRulerMarkers();
    return true;
}

bool TimelineViewCommander::GoToMarker(std::int32_t family, bool next) {
    const auto player = mOwner->GetSequencePlayer();
    // Without a player there is no position to search from; the command still counts as handled.
    if (!player) return true;
    const TickTime cti = player->GetCurrentPosition();
    MarkerRef marker;
    if (family == 0) {
        const auto markers = SequenceMarkerList();
        // An empty list ends here, before the search for a neighbour.
        if (QV::MarkerActions::GetNumberOfMarkers(markers) == 0) return true;
        marker = next ? QV::MarkerActions::GetNextMarker(markers, cti) : QV::MarkerActions::GetPreviousMarker(markers, cti);
    } else if (family == 1) {
        const auto markers = DVDMarkerList();
        if (QV::DVDMarkerActions::GetNumberOfMarkers(markers) == 0) return true;
        marker = next ? QV::DVDMarkerActions::GetNextMarker(markers, cti) : QV::DVDMarkerActions::GetPreviousMarker(markers, cti);
    } else {
        const auto markers = SequenceMarkerList();
        if (QV::MarkerActions::GetNumberOfBeatMarkers(markers) == 0) return true;
        marker = next ? QV::MarkerActions::GetNextBeatMarker(markers, cti) : QV::MarkerActions::GetPreviousBeatMarker(markers, cti);
    }
    // An empty result, with no marker in that direction, leaves the playhead where it is.
    if (marker) MovePlayheadTo(QV::MarkerActions::GetTime(marker));
    return true;
}

bool TimelineViewCommander::GoToNumberedSequenceMarker() {
    // Passed by reference and still invalid if no marker was chosen, so the test below tells a
    // choice from a cancel.
    TickTime t = qormediatypes::kTime_Invalid;
    RUV::SequenceMarkers::GotoNumberedMarkersList(SequenceMarkerList(), t, QV::SequenceActions::GetZeroPoint(mOwner->GetSequence()));
    if (t != qormediatypes::kTime_Invalid) {
        mOwner->SetEditTime(t);
        if (auto ruler = mOwner->GetTimeBarArea()) ruler->SetTime(t);
    }
    return true;
}

bool TimelineViewCommander::ClearSequenceMarkerAtCTI() {
    const auto markers = SequenceMarkerList();
    // Looks at the unaligned position, the same one that decides whether 'CSMC' is enabled.
    if (const auto marker = QV::MarkerActions::GetMarker(markers, CurrentTime())) {
        if (QV::MarkerActions::RemoveMarker(markers, marker)) RedrawRulerMarkers();
    }
    return true;
}

bool TimelineViewCommander::ClearNumberedSequenceMarker() {
    const auto markers = SequenceMarkerList();
    TickTime t = qormediatypes::kTime_Invalid;
    // A false result means nothing is to be cleared, so the ruler is not redrawn either.
    if (!RUV::SequenceMarkers::ClearNumberedMarkersList(markers, t, QV::SequenceActions::GetZeroPoint(mOwner->GetSequence())))
        return true;
    // A true result with t still invalid names no single marker: the removal is skipped, but the
    // redraw below still happens.
    if (t != qormediatypes::kTime_Invalid)
        if (const auto marker = QV::MarkerActions::GetMarker(markers, t)) QV::MarkerActions::RemoveMarker(markers, marker);
    RedrawRulerMarkers();
    return true;
}

// False means refused, failed or cancelled. ObeyMarkerCommand drops this result and reports the
// command as handled.
bool TimelineViewCommander::AddDVDMarker(TK::MarkerKind type, bool openEditor) {
    const auto disc = DVDMarkerList();
    // Both times are read before playback is stopped further down, so the marker lands where the
    // playhead was when the command came in.
    const TickTime cti = CurrentTime();
    const TickTime at = AlignedCurrentTime();
    if (QV::DVDMarkerActions::GetMarker(disc, cti) || QV::DVDMarkerActions::GetMarker(disc, at)) {
        // Here the unaligned position wins when both times hold a marker, the reverse of
        // AddSequenceMarker.
        const TickTime t = QV::DVDMarkerActions::GetMarker(disc, cti) ? cti : at;
        if (IsPlayerStopped()) RUV::SequenceMarkers::EditSequenceDVDMarker(disc, t, mOwner->GetSequence(), false, true);
        return true;
    }
    // With the count one below the maximum the add goes ahead; at the maximum it is refused. The
    // test comes before playback is stopped, so a refused add does not interrupt it.
    if (QV::DVDMarkerActions::GetNumberOfMarkers(disc) >= RUV::SequenceMarkers::kMaxDVDMarkers) {
        RUV::ShowInvalidDVDMarkersMessage(1, 0);
        return false;
    }
    // Playback ends before the marker is added and its editor may open.
    if (const auto player = mOwner->GetSequencePlayer(); player && !player->IsStopped()) player->StopPlayback();
    if (!RUV::SequenceMarkers::AddDVDMarker(disc, at, type)) return false;
    if (!openEditor) return true;
    const bool confirmed = RUV::SequenceMarkers::EditSequenceDVDMarker(disc, at, mOwner->GetSequence(), true, false);
    // Looked up again after the editor has closed, so nothing is removed on cancel if no marker is
    // left at that time.
    const auto marker = QV::DVDMarkerActions::GetMarker(disc, at);
    if (confirmed) {
        FWK::LogEvent("Marker", "MarkerType", "DVD");
    } else if (marker) {
        // Cancelling the editor of a new marker takes the marker back.
        QV::DVDMarkerActions::RemoveMarker(disc, marker, true);
    }
    // Needed for both outcomes: a confirmed marker must appear, a cancelled one must vanish.
    RedrawRulerMarkers();
    return confirmed;
}

bool TimelineViewCommander::EditDVDMarkerAtCTI() {
    const auto disc = DVDMarkerList();
    // Nothing to edit at the playhead is not an error. During playback the editor stays shut and
    // the ruler is merely redrawn.
    if (!QV::DVDMarkerActions::GetMarker(disc, CurrentTime())) return true;
    if (IsPlayerStopped()) RUV::SequenceMarkers::EditSequenceDVDMarker(disc, CurrentTime(), mOwner->GetSequence(), false, true);
    RedrawRulerMarkers();
    return true;
}

// Accepts an empty marker, so the click-point lookups can be passed straight in; a click that hit
// no marker becomes a handled command without effect.
bool TimelineViewCommander::RemoveAndRedraw(const InterfaceRef<TK::IMarkers>& markers, const MarkerRef& marker) {
    if (marker && QV::MarkerActions::RemoveMarker(markers, marker)) RedrawRulerMarkers();
    return true;
}

bool TimelineViewCommander::AddBeatMarkerAtCTI() {
    const auto markers = SequenceMarkerList();
    const TickTime at = AlignedCurrentTime();
    // Tested at the time it adds at.
    if (QV::MarkerActions::GetBeatMarker(markers, at)) return true;
    qormediatypes::FrameRate rate;
    mOwner->GetFrameRate(rate);
    if (QV::MarkerActions::AddBeatMarker(markers, at, rate.FrameDuration())) RedrawRulerMarkers();
    return true;
}

bool TimelineViewCommander::ObeyMarkerCommand(const ZAF::Command& command) {
    // Keeps the list helpers below from throwing for want of a sequence, and lets the rest of the
    // chain have the command.
    if (!mOwner->GetSequence()) return false;
    switch (command.GetID()) {
        case FourCC("SSMU"): case FourCC("SUnM"): return AddSequenceMarker(0);
        case FourCC("SSMN"): return AddSequenceMarker(1);
        case FourCC("SSMX"): case FourCC("SNNM"): return AddSequenceMarker(2);
        case FourCC("GSMX"): return GoToMarker(0, true);
        case FourCC("GSMP"): return GoToMarker(0, false);
        case FourCC("GSMN"): return GoToNumberedSequenceMarker();
        case FourCC("CSMC"): return ClearSequenceMarkerAtCTI();
        case 5221: return RemoveAndRedraw(SequenceMarkerList(), GetSequenceMarkerAtClickPoint());
        // Clears the sequence markers in the shared list; beat markers have their own command,
        // 'CBMA'.
        case FourCC("CSMA"):
            QV::MarkerActions::RemoveAllSequenceMarkers(SequenceMarkerList());
            RedrawRulerMarkers();
            return true;
        case FourCC("CSMN"): return ClearNumberedSequenceMarker();
        case FourCC("EdSM"):
            if (RUV::SequenceMarkers::EditSequenceMarker(SequenceMarkerList(), CurrentTime(), mOwner->GetSequence())) RedrawRulerMarkers();
            return true;
        // True whatever AddDVDMarker returns, so a cancelled editor or a full list does not send
        // the command on to another handler. Of these four ids, this one opens the editor.
        case FourCC("StDM"): AddDVDMarker(TK::MarkerKind::kDiscScene, true); return true;
        case FourCC("SSDM"): AddDVDMarker(TK::MarkerKind::kDiscScene, false); return true;
        case FourCC("SMDM"): AddDVDMarker(TK::MarkerKind::kDiscMainMenu, false); return true;
        case FourCC("STDM"): AddDVDMarker(TK::MarkerKind::kDiscStopPoint, false); return true;
        case FourCC("GDMN"): return GoToMarker(1, true);
        case FourCC("GDMP"): return GoToMarker(1, false);
        case FourCC("CDMC"): {
            const auto disc = DVDMarkerList();
            return RemoveAndRedraw(disc, QV::DVDMarkerActions::GetMarker(disc, CurrentTime()));
        }
        case 5222: return RemoveAndRedraw(DVDMarkerList(), GetDVDMarkerAtClickPoint());
        case FourCC("CDMA"):
            QV::DVDMarkerActions::RemoveAllSequenceMarkers(DVDMarkerList());
            RedrawRulerMarkers();
            return true;
        case FourCC("EdDM"): return EditDVDMarkerAtCTI();
        case FourCC("AGDM"):
            // Redraws only if the call reports success.
            if (RUV::SequenceMarkers::AutoGenerateDVDMarkers(mOwner->GetSequence())) RedrawRulerMarkers();
            return true;
        case FourCC("SBMC"): return AddBeatMarkerAtCTI();
        case FourCC("CBMA"):
            QV::MarkerActions::RemoveAllBeatMarkers(SequenceMarkerList());
            RedrawRulerMarkers();
            return true;
        case FourCC("CBMC"): return RemoveAndRedraw(SequenceMarkerList(), GetBeatMarkerAtClickPoint());
        case FourCC("GBMN"): return GoToMarker(2, true);
        case FourCC("GBMP"): return GoToMarker(2, false);
        // Also the answer for ids that ObeyCommand did not recognise, since its own default ends
        // here.
        default: return false;
    }
}

}  // namespace Vantrel
