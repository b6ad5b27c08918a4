#include "TimelineView.h"
#include "TimelineColors.h"
#include "TimelineHandler.h"
#include "TrackViewArea.h"

namespace Vantrel {

TimelineView::TimelineView(TimelineHandler* panel, const std::string& shortcutContext, std::uint8_t)
    : RUV::HandlerView(panel, shortcutContext), mPanelWindow(panel) {}

TimelineView::~TimelineView() = default;

bool TimelineView::FindCommandStatus(ZAF::CommandID, bool&, bool&, ZAF::MenuMark&, std::wstring&) { return false; }
bool TimelineView::ObeyCommand(const ZAF::Command&) { return false; }

void TimelineView::FinishCreateSelf(const ZAF::Rect&) {
    // The first colour asked for registers the timeline colours before any sub-view draws.
    GetTimelineColor(5005);
    WantsDragAndDropEvents(false);
    mTrackViewArea = std::make_shared<TrackViewArea>(this);
}

bool TimelineView::VerticalScrollSelf(const ZAF::Point&, const ZAF::KeyModifiers&, int) { return false; }
bool TimelineView::WantsPanEvents() { return !HasSelection(); }
void TimelineView::ReceiveMessage(const qorcore::messaging::Message&) {}
void TimelineView::HorizontalScroll(const ZAF::Point&, const ZAF::KeyModifiers&, int) {}

void TimelineView::SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) { mSequence = sequence; }
void TimelineView::ReleasePlayer() {}
void TimelineView::LocateSubClip(const qorcore::classref::InterfaceRef<TK::ISequence>&,
                                 const qorcore::classref::InterfaceRef<TK::ITrackItem>&) {}

void TimelineView::SetSnappingState(bool snapping) { mSnappingState = snapping; }

void TimelineView::ToggleSnapping() {
    if (mPanelWindow) mPanelWindow->ToggleSnapping();
}

bool TimelineView::HasSelection() const { return false; }

void TimelineView::SetStatusText(qorcore::utility::Utf16String text) { mStatusText = std::move(text); }
void TimelineView::ClearStatusText() { mStatusText.clear(); }
void TimelineView::SetCursorTime(const qorcore::classref::InterfaceRef<TK::ISequence>&, qormediatypes::TickTime) {}
void TimelineView::EnterScrubMode() {}

void TimelineView::GetWorkArea(qormediatypes::TickTime& workIn, qormediatypes::TickTime& workOut) const {
    workIn = mSequence ? mSequence->GetWorkAreaStart() : qormediatypes::kTime_Invalid;
    workOut = mSequence ? mSequence->GetWorkAreaEnd() : qormediatypes::kTime_Invalid;
}

void TimelineView::OnLodestepStep(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineView::OnLodestepStepDone(std::int32_t, std::int32_t, std::int32_t) {}
void TimelineView::OnLodestepArrowStep(std::int32_t) {}

}  // namespace Vantrel
