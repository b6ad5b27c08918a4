/*
 * Paints a clip's sections and the hover outline, and lets the pointer select, drag and trim
 * sections. Pointer positions become clip-relative times through ItemTimeAt, and SectionAt turns
 * such a time into a section. A drag has a fixed order: SetHoverSectionEdge records clip, section
 * and edge, BeginSectionEdgeDrag takes the valid range, DragSectionEdge moves the inverted
 * feedback, and EndSectionEdgeDrag commits through the section manager and clears the state. Drag
 * state is in sequence time but the manager takes clip-relative time, so the clip's start is added
 * at the beginning and subtracted before the commit. Hover state is separate from drag state.
 */
#include "ParewayEditor.h"
#include <algorithm>
#include "QV/ParewayMessages.h"
#include "QV/SequencePointActions.h"
#include "QV/StabilizerEffect.h"
#include "QV/ExecuteAction.h"
#include "RUV/ParewayServices.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "ZAF/ColorManager.h"
#include "ZAF/GDIObjectID.h"
#include "TK/IExecutor.h"
#include "TK/INotification.h"
#include "TK/ITrackItemGroup.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// Holds the process-wide reference behind GetInstance, ReleaseInstance and HasInstance. It starts
// empty, so asking HasInstance does not create an editor.
InterfaceRef<ParewayEditor>& Instance() {
    static InterfaceRef<ParewayEditor> instance;
    return instance;
}

constexpr const char* kOutlineColor = "colors.monitor.pareway.border";
constexpr const char* kBadQuality = "$$$/Handlers/Timeline/ParewayBadQualitySection=Parewayming:Bad Quality Section";

TickTime TimeAtX(std::int32_t x, double secondsPerPixel, TickTime viewStart) {
    return viewStart + TickTime(static_cast<std::int64_t>(static_cast<double>(x) * secondsPerPixel * TickTime::kTicksPerSecond));
}

// The inverse of TimeAtX: three seconds after viewStart at 0.01 seconds per pixel gives 300. A
// scale of zero or less gives 0 instead of a division by it.
std::int32_t XOf(TickTime t, TickTime viewStart, double secondsPerPixel) {
    if (secondsPerPixel <= 0.0) return 0;
    const double ticksPerPixel = TickTime::kTicksPerSecond * secondsPerPixel;
    // The clamp comes before the cast because a far-off time at a fine zoom could exceed 32 bits,
    // and converting such a double to an integer is undefined.
    return static_cast<std::int32_t>(std::clamp(static_cast<double>((t - viewStart).GetTicks()) / ticksPerPixel, -1e9, 1e9));
}

TrackTypeViewArea* StackOf(TrackContentView* view) {
    TrackView* row = view ? view->GetTrackView() : nullptr;
    return row ? row->GetTrackTypeViewArea() : nullptr;
}

// The first section of the clip that contains the item time.
QV::Pareway::SectionRef SectionAt(const ParewayEditor::ItemRef& item, TickTime t) {
    // The time is relative to the clip, as ItemTimeAt returns it. An empty item, an item that is
    // not a clip, or one the section manager does not accept gives an empty reference.
    if (!item || item->GetType() != TK::kTrackItemType_Clip || !QV::Pareway::IsItemValidToPareway(item)) return {};
    for (const auto& [id, section] : QV::Pareway::GetParewayManagerInstance()->GetTrimmableSections(item)) {
        TickTime start, end;
        // Both ends count as inside, so at a time shared by two adjoining sections the one listed
        // first by the manager wins.
        if (section->GetSectionsStartEnd(start, end) && start <= t && t <= end) return section;
    }
    return {};
}

// The linked clip of the other media type, when there is exactly one.
ParewayEditor::ItemRef PartnerOfItem(const ParewayEditor::ItemRef& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    const InterfaceRef<TK::ITrack> track = item ? item->GetTrack() : InterfaceRef<TK::ITrack>();
    const InterfaceRef<TK::ISequence> sequence = track ? track->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!clip || !clip->HasLinks() || !sequence) return {};
    const InterfaceRef<TK::ITrackItemGroup> linked(sequence->GetLinkedItems(item, false));
    if (!linked) return {};
    const auto others = linked->GetItemsOfMediaType(item->GetMediaType() == TK::kMediaType_Video ? TK::kMediaType_Audio : TK::kMediaType_Video);
    // With two or more linked clips of the other type no partner can be singled out, so the result
    // is empty and callers act on the clip alone.
    return others.size() == 1 ? others.front() : ParewayEditor::ItemRef();
}

// Section references are made anew on each look-up: the same section is the same id.
bool SameSection(const QV::Pareway::SectionRef& a, const QV::Pareway::SectionRef& b) {
    // Two empty references count as equal, which lets UpdateHoverSections treat a move from no
    // section to no section as no change.
    if (!a || !b) return !a && !b;
    return a->GetID() == b->GetID() && qorcore::classref::IsSameObject(a->GetClip(), b->GetClip());
}

// The row (content view) that shows the item, in the stacks of the view's track area.
TrackContentView* PartnerRow(TrackContentView* view, const ParewayEditor::ItemRef& partner) {
    // The view only leads to the track area, so it may be any row in it. RepaintHoverRows relies
    // on this to find the hovered clip's own row as well as the partner's. An empty item gives
    // null.
    TrackTypeViewArea* stack = StackOf(view);
    TrackViewArea* area = stack ? stack->GetTrackViewArea() : nullptr;
    if (!area || !partner) return nullptr;
    TrackTypeViewArea* other = partner->GetMediaType() == TK::kMediaType_Video ? area->GetVideoTrackTypeViewArea()
                                                                               : area->GetAudioTrackTypeViewArea();
    TrackView* row = other ? other->FindTrackView(partner->GetMediaType() == TK::kMediaType_Video ? 1 : 2, partner->GetTrackIndex())
                           : nullptr;
    return row ? row->GetContentView() : nullptr;
}

}  // namespace

InterfaceRef<ParewayEditor> ParewayEditor::GetInstance() {
    if (!Instance()) Instance() = InterfaceRef<ParewayEditor>(new ParewayEditor());
    return Instance();
}

void ParewayEditor::ReleaseInstance() { Instance().Reset(); }
bool ParewayEditor::HasInstance() { return static_cast<bool>(Instance()); }

// Example: x = 100 at 0.05 seconds per pixel with a view start of 20 s gives 25 s; a zero point of
// 10 s makes 35 s, and a clip starting at 30 s yields 5 s into the clip. Times left of zero are
// held at zero before the zero point is added. The item must not be empty, because its start is
// read unchecked.
TickTime ParewayEditor::ItemTimeAt(std::int32_t x, double secondsPerPixel, TickTime viewStart, TickTime zeroPoint, const ItemRef& item) {
    return std::max(TimeAtX(x, secondsPerPixel, viewStart), TickTime(0)) + zeroPoint - item->GetStart();
}

ParewayEditor::ItemRef ParewayEditor::GetLinkedPartnerItem(const ItemRef& item) { return PartnerOfItem(item); }

void ParewayEditor::DrawTrimmableSections(ZAF::DC& dc, TrackContentView* view, const ItemRef& item, const ZAF::Rect& rect) {
    if (!view) return;
    RUV::Pareway::DrawTrimmableSections(dc, item, view->GetTimePerPixel(), rect);
    if (!dc.IsValid() || !item || !qorcore::classref::IsSameObject(item, mHoverItem)) return;
    // The outline is worked out again from the rectangle being painted, not taken from
    // mHoverOutline, so it fits the clip's position in this paint.
    const ZAF::Rect outline = HoverOutlineIn(rect, view->GetTimePerPixel());
    if (outline.Width() <= 0 || outline.Height() <= 0) return;
    const auto c = ZAF::ColorManager::GetColor(ZAF::GDIObjectID(kOutlineColor));
    const ZAF::Color colour{c.red, c.green, c.blue, 255};
    // The frame is four filled strips, each w pixels thick, that overlap at the corners.
    constexpr std::int32_t w = 2;
    dc.FillRect(ZAF::Rect{outline.left, outline.top, outline.right, outline.top + w}, colour);
    dc.FillRect(ZAF::Rect{outline.left, outline.bottom - w, outline.right, outline.bottom}, colour);
    dc.FillRect(ZAF::Rect{outline.left, outline.top, outline.left + w, outline.bottom}, colour);
    dc.FillRect(ZAF::Rect{outline.right - w, outline.top, outline.right, outline.bottom}, colour);
}

// Maps the section's clip-relative start and end to pixels from the clip's left edge, then cuts
// them to the clip's rectangle. An empty rectangle means there is nothing to outline.
ZAF::Rect ParewayEditor::HoverOutlineIn(const ZAF::Rect& itemRect, double secondsPerPixel) const {
    TickTime start, end;
    if (!mHoverSection || secondsPerPixel <= 0.0 || !mHoverSection->GetSectionsStartEnd(start, end)) return ZAF::Rect{};
    const auto x = [&](TickTime t) {
        return static_cast<std::int32_t>(std::clamp(itemRect.left + t.GetSeconds() / secondsPerPixel, -1e9, 1e9));
    };
    const std::int32_t left = std::max(itemRect.left, x(start));
    // The outline is kept at least 4 pixels wide, room for two 2-pixel side strips, unless the
    // clip's right edge cuts it. With the clip at 100 and 0.02 seconds per pixel, a section from
    // 2.00 s to 2.01 s maps to 200 and 200, and the right side becomes 204.
    const std::int32_t right = std::min(itemRect.right, std::max(x(end), left + 2 * 2));
    return left < right ? ZAF::Rect{left, itemRect.top, right, itemRect.bottom} : ZAF::Rect{};
}

// Works from mHoverItem, so when the hover changes it has to run once before the member is
// replaced, for the rows being left, and once after, for the rows entered.
void ParewayEditor::RepaintHoverRows(TrackContentView* view) const {
    if (!mHoverItem) return;
    if (TrackContentView* row = PartnerRow(view, mHoverItem)) row->RedrawItem(mHoverItem);
    const ItemRef partner = GetLinkedPartnerItem(mHoverItem);
    if (TrackContentView* row = PartnerRow(view, partner)) row->RedrawItem(partner);
}

// Without a view the state is still cleared, but no row is repainted.
void ParewayEditor::ClearHoverSection(TrackContentView* view) {
    if (view) RepaintHoverRows(view);
    mHoverItem = {};
    mHoverSection = {};
    mHoverOutline = ZAF::Rect{};
}

void ParewayEditor::UpdateHoverSections(const ZAF::Point& p, TrackTypeViewArea* stack, std::int32_t /*hitCode*/,
                                        TrackContentView* view) {
    if (!view || !stack || !QV::Pareway::GetParewayManagerInstance()->IsParewayModeOn()) return;
    TrackView* row = view->GetTrackView();
    const InterfaceRef<TK::IClipTrack> track(row ? row->GetTrack() : InterfaceRef<TK::ITrack>());
    if (!track) return;
    const TickTime at = stack->GetViewStartTime() + TickTime(static_cast<std::int64_t>(static_cast<double>(p.x) * stack->GetTimePerPixel() *
                                                                                       TickTime::kTicksPerSecond));
    ItemRef item = at < TickTime(0) ? ItemRef() : track->GetItemAt(at);
    QV::Pareway::SectionRef section;
    if (item && item->GetType() == TK::kTrackItemType_Clip) {
        section = SectionAt(item, ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(),
                                             QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item));
        // A selected section counts as no section here, so moving onto one removes the outline.
        if (section && section->IsSectionSelected()) section = {};
    }
    // Item and section are either both set or both empty from here on, which keeps mHoverItem and
    // mHoverSection in step.
    if (!section) item = {};
    // Still on the outlined section (or still on none): nothing to draw again.
    if (qorcore::classref::IsSameObject(item, mHoverItem) && SameSection(section, mHoverSection)) return;
    RepaintHoverRows(view);
    mHoverItem = item;
    mHoverSection = section;
    mHoverOutline = ZAF::Rect{};
    if (!item) return;
    ZAF::Rect itemRect;
    // GetHoverOutline reports this stored rectangle, worked out from the clip's place in the
    // hovered row at this moment.
    view->GetItemRect(view->ClientRect(), item, itemRect);
    mHoverOutline = HoverOutlineIn(itemRect, view->GetTimePerPixel());
    RepaintHoverRows(view);
}

// Both outputs are reset first, so an early false leaves no edge and no section rather than old
// values. The test itself is done in clip-relative time, with the scale passed along.
bool ParewayEditor::IsNearSectionEdge(const ZAF::Point& p, TrackTypeViewArea* stack, const ItemRef& item, std::uint32_t& edgeType,
                                      QV::Pareway::SectionRef& section) {
    edgeType = RUV::Pareway::kNoSectionEdge;
    section = {};
    if (!stack || !item || item->GetType() != TK::kTrackItemType_Clip) return false;
    const TickTime t = ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(), QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item);
    return RUV::Pareway::IsNearParewaymableSectionEdge(t, item, stack->GetTimePerPixel(), edgeType, section);
}

// Records what the next BeginSectionEdgeDrag will take hold of. Calls during a drag are ignored,
// since replacing mItem or mSection then would commit the edge to another section. If near is
// false or a reference is empty, the four members are cleared together.
void ParewayEditor::SetHoverSectionEdge(bool near, const ItemRef& item, const QV::Pareway::SectionRef& section, std::uint32_t edgeType) {
    if (mDragActive) return;
    mNearEdge = near && item && section;
    mItem = mNearEdge ? item : ItemRef();
    mSection = mNearEdge ? section : QV::Pareway::SectionRef();
    mEdgeType = mNearEdge ? edgeType : RUV::Pareway::kNoSectionEdge;
}

// The caller must already have checked that StackOf(view) is not null; the stack is used here
// without a test.
TickTime ParewayEditor::DragTime(std::int32_t x, TrackContentView* view) const {
    TrackTypeViewArea* stack = StackOf(view);
    const TickTime zero = QV::SequenceActions::GetZeroPoint(stack->GetSequence());
    // The zero point joins before the clamp, at every step and at the end alike: the committed
    // edge is the one the feedback showed, inside the valid range.
    return std::clamp(TimeAtX(x, stack->GetTimePerPixel(), stack->GetViewStartTime()) + zero, mValidMin, mValidMax);
}

// Needs an edge recorded by SetHoverSectionEdge and returns false without one. A further call
// during a drag changes nothing and returns true, so the range and start point of the first call
// stand.
bool ParewayEditor::BeginSectionEdgeDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                                         const InterfaceRef<TK::ITrackItemSelection>& dragRef) {
    if (!view || !mItem || !mSection || !StackOf(view)) return false;
    if (!mDragActive) {
        TickTime minimum, maximum, start, end;
        // Both queries come before any drag member is written, so a refusal leaves the editor
        // idle.
        if (!RUV::Pareway::GetValidRangeForSectionAdjustment(mSection, mItem, mEdgeType, minimum, maximum) ||
            !mSection->GetSectionsStartEnd(start, end))
            return false;
        mDragActive = true;
        mPartner = GetLinkedPartnerItem(mItem);
        mDragStart = p;
        mDragPoint = p;
        mModifiers = mods;
        mDragRef = dragRef;
        mFeedback = ZAF::Rect{};
        // The service gives the range relative to the clip, and adding the clip's start makes it
        // comparable with DragTime. A minimum of 2 s in a clip that starts at 10 s becomes 12 s.
        // The section's own ends are converted in the same way.
        mValidMin = minimum + mItem->GetStart();
        mValidMax = maximum + mItem->GetStart();
        mSectionStart = start + mItem->GetStart();
        mSectionEnd = end + mItem->GetStart();
        mSnapShown = false;
        Broadcast(view, QV::kEditPhase_Start, TickTime(0));
    }
    return mDragActive;
}

// Inverting the same rectangle twice restores the pixels, so one method both shows and removes the
// feedback. Only left and right of rect matter; the height comes from each row's client area,
// which lets the partner row show the same span. An empty rectangle, as at the start of a drag,
// draws nothing.
void ParewayEditor::InvertFeedback(TrackContentView* view, const ZAF::Rect& rect) const {
    if (rect.Width() <= 0) return;
    const ZAF::Rect client = view->ClientRect();
    ZAF::DC dc = view->GetDC();
    view->InvertRectClipped(dc, ZAF::Rect{rect.left, client.top, rect.right, client.bottom});
    if (TrackContentView* partner = PartnerRow(view, mPartner)) {
        const ZAF::Rect other = partner->ClientRect();
        ZAF::DC pdc = partner->GetDC();
        partner->InvertRectClipped(pdc, ZAF::Rect{rect.left, other.top, rect.right, other.bottom});
    }
}

void ParewayEditor::DragSectionEdge(const ZAF::Point& p, ZAF::KeyModifiers /*mods*/, TrackContentView* view) {
    if (!view || !mItem || !mSection || !mDragActive || !StackOf(view)) return;
    mDragPoint = p;
    // Takes the previous feedback away, and must run while mFeedback still holds exactly the
    // rectangle that was drawn.
    InvertFeedback(view, mFeedback);
    TickTime t = DragTime(p.x, view);
    const TickTime editLine = QV::SequenceActions::GetEditLine(StackOf(view)->GetSequence());
    if (editLine >= mValidMin && editLine <= mValidMax) SnapToEditLine(view, t, true);
    // Edge type 0 is the section's start; any other value moves its end. The opposite edge stays
    // where it was when the drag began.
    const TickTime start = mEdgeType == 0 ? t : mSectionStart, end = mEdgeType == 0 ? mSectionEnd : t;
    TrackTypeViewArea* stack = StackOf(view);
    // Start and end include the zero point, so the view start must include it too. With a view
    // start of 5 s, a zero point of 10 s and 0.1 seconds per pixel, an edge at 17 s lands on pixel
    // 20.
    const TickTime viewStart = stack->GetViewStartTime() + QV::SequenceActions::GetZeroPoint(stack->GetSequence());
    mFeedback = ZAF::Rect{XOf(start, viewStart, stack->GetTimePerPixel()), 0, XOf(end, viewStart, stack->GetTimePerPixel()), 0};
    InvertFeedback(view, mFeedback);
    Broadcast(view, QV::kEditPhase_Move, t - mItem->GetStart());
}

// Commits the edge at the last point DragSectionEdge saw, as no new point is passed in. The
// feedback is removed first, while mFeedback and mPartner are still set.
void ParewayEditor::EndSectionEdgeDrag(TrackContentView* view) {
    if (!view || !mItem || !mSection || !mDragActive || !StackOf(view)) return;
    InvertFeedback(view, mFeedback);
    TickTime t = DragTime(mDragPoint.x, view);
    SnapToEditLine(view, t, false);
    auto* manager = QV::Pareway::GetParewayManagerInstance();
    const TickTime itemTime = t - mItem->GetStart();
    if (mEdgeType == 0) manager->SetSectionStart(mItem, mSection, itemTime);
    else manager->SetSectionEnd(mItem, mSection, itemTime);
    // The closing message and the redraws read mDragRef, mItem and mPartner, so they have to come
    // before the reset below.
    Broadcast(view, QV::kEditPhase_Cancel, TickTime(0));
    view->RedrawItem(mItem);
    if (TrackContentView* partner = PartnerRow(view, mPartner)) partner->RedrawItem(mPartner);
    mDragActive = false;
    mDragStart = mDragPoint = ZAF::Point{0, 0};
    mDragRef = {};
    mFeedback = ZAF::Rect{};
    mValidMin = mValidMax = mSectionStart = mSectionEnd = qormediatypes::kTime_Invalid;
    mItem = mPartner = {};
    mSection = {};
    mEdgeType = RUV::Pareway::kNoSectionEdge;
    mNearEdge = false;
}

// Moves time onto the edit line when it is closer than the area's tolerance; a distance equal to
// the tolerance does not snap. mSnapShown remembers whether the mark is on display, so it is
// switched on once and not at each step. With keep set, a mark already shown stays while the edge
// remains snapped.
void ParewayEditor::SnapToEditLine(TrackContentView* view, TickTime& time, bool keep) {
    TrackTypeViewArea* stack = StackOf(view);
    TrackViewArea* area = stack ? stack->GetTrackViewArea() : nullptr;
    if (!area) return;
    const TickTime editLine = QV::SequenceActions::GetEditLine(stack->GetSequence());
    const TickTime d = time > editLine ? time - editLine : editLine - time;
    if (d < area->GetSnapTolerance(1)) {
        time = editLine;
        if (!mSnapShown) {
            area->DisplaySnapFeedbackAtTime(editLine, true);
            mSnapShown = true;
            return;
        }
        if (keep) return;
    }
    if (mSnapShown) area->DisplaySnapFeedbackAtTime(editLine, false);
    mSnapShown = false;
}

// Sends the phase and time with the dragged selection and the view's scale to the sequence's
// station. Without a sequence nothing is sent, and a sequence that offers no notification
// interface raises NullInterfaceException.
void ParewayEditor::Broadcast(TrackContentView* view, std::uint32_t phase, TickTime time) const {
    if (!view) return;
    TrackView* row = view->GetTrackView();
    TrackTypeViewArea* stack = StackOf(view);
    const InterfaceRef<TK::ISequence> sequence = stack ? stack->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!sequence) return;
    QV::EditOccurringInfo info;
    info.phase = phase;
    info.selection = mDragRef;
    info.offset = time;
    info.sequence = sequence;
    if (row && row->GetTrack()) info.mediaType = row->GetTrack()->GetMediaType();
    if (row) info.trackIndex = row->GetTrackIndex();
    info.frameAlignmentMode = static_cast<std::uint32_t>(stack->GetAudioFrameAlignment());
    info.viewStart = stack->GetViewStartTime();
    info.secondsPerPixel = stack->GetTimePerPixel();
    const InterfaceRef<TK::INotification> notification(sequence);
    if (!notification) throw qorcore::classref::NullInterfaceException();
    qorcore::messaging::BroadcastMessage(notification->GetStationName(), QV::ParewaySectionStartEndChangeOccuringMessage(info, 0));
}

bool ParewayEditor::IsPointInSection(const ZAF::Point& p, TrackTypeViewArea* stack, const ItemRef& item) const {
    if (!stack || !item) return false;
    // An empty section reference converts to false, so this is true exactly when SectionAt finds a
    // section under the point.
    return static_cast<bool>(
        SectionAt(item, ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(), QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item)));
}

// Looks the section up here and hands it to the manager, unlike SelectSectionAtPoint, which passes
// only the time. A point outside the sections picks nothing.
void ParewayEditor::PickSectionAtPoint(const ItemRef& item, TrackContentView* view, const ZAF::Point& p) {
    TrackTypeViewArea* stack = StackOf(view);
    if (!stack || !item) return;
    const TickTime t = ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(), QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item);
    if (const auto section = SectionAt(item, t)) QV::Pareway::GetParewayManagerInstance()->PickSection(item, section);
}

// Returns true on every path, even when there is no stack or item, so the result does not tell
// whether a section was selected.
bool ParewayEditor::SelectSectionAtPoint(const ZAF::Point& p, TrackContentView* view, const ItemRef& item) {
    TrackTypeViewArea* stack = StackOf(view);
    if (!stack || !item) return true;
    const TickTime t = ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(), QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item);
    RUV::Pareway::PerformTrimmableSectionSelection(t, item, view->GetTimePerPixel());
    return true;
}

// Heading and text keep the caller's values when no section lies under the point. If the section
// gives no text, the localized general description stands in for it and the heading is left as it
// is.
void ParewayEditor::GetSectionTooltipText(const ItemRef& item, TrackContentView* view, const ZAF::Point& p, Utf16String& heading,
                                          Utf16String& text) const {
    TrackTypeViewArea* stack = StackOf(view);
    if (!stack || !item) return;
    const TickTime t = ItemTimeAt(p.x, stack->GetTimePerPixel(), stack->GetViewStartTime(), QV::SequenceActions::GetZeroPoint(stack->GetSequence()), item);
    const auto section = SectionAt(item, t);
    if (!section) return;
    section->GetTrimmableReason(heading, text);
    if (text.empty()) text = qorcore::utility::Localize(kBadQuality);
}

bool ParewayEditor::TrimSelectedSections(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    auto* manager = QV::Pareway::GetParewayManagerInstance();
    if (!manager->IsParewayModeOn() || !selection || !manager->HasSelectedSections(selection)) return false;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    // Only video items are looked at to find the sequence and its project, so a selection without
    // them is refused. The whole selection still goes to the manager.
    const auto items = group->GetItemsOfMediaType(TK::kMediaType_Video);
    if (items.empty()) return false;
    const InterfaceRef<TK::ITrack> track = items.front()->GetTrack();
    const InterfaceRef<TK::ISequence> sequence = track ? track->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!sequence) return false;
    // The manager's result of 0 means success and becomes true here.
    return manager->TrimSelectedSections(sequence->GetProject(), selection) == 0;
}

}  // namespace Vantrel
