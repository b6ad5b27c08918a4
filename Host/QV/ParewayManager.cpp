/*
 * Marks, adjusts, selects and trims sections of video clips. The sections live in the clip's
 * attributes in media time and are shown and edited in item time, so they stay on the same footage
 * when the clip moves or is trimmed. A TrimmableSection works from a clip and an id and looks its
 * section up anew at each call. An edit changes a copy of the attributes, runs it as an action on
 * the sequence, and sends a message on the Pareway station after it succeeds. The mode and the
 * picked section are the manager's own state.
 */
#include "QV/ParewayManager.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "QV/CAUtils.h"
#include "QV/ClipKinds.h"
#include "QV/ExecuteAction.h"
#include "QV/ParewayMessages.h"
#include "QV/SequenceEditActions.h"
#include "QV/StabilizerEffect.h"
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrack.h"
#include "TK/ISequenceEditor.h"
#include "TK/ITrack.h"
#include "TK/ITrackItemGroup.h"
#include "TK/LateAction.h"
#include "TK/ModelAccess.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/TrackItemSelection.h"
#include "TK/UndoJournal.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"

namespace QV::Pareway {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr const char* kSectionHeading = "$$$/QV/Pareway/SectionHeading=Pareway";
constexpr const char* kMarkName = "$$$/QV/Pareway/MarkSections=Mark Best Scenes";
constexpr const char* kAdjustName = "$$$/QV/Pareway/AdjustSection=Adjust Pareway Section";
constexpr const char* kTrimName = "$$$/QV/Pareway/TrimSections=Trim Pareway Sections";

std::unique_ptr<ParewayManager> gManager;

TK::ClipTrackItem* ClipOf(const ItemRef& item) {
    TK::ClipTrackItem* clip = TK::AsClipObject(item);
    return clip && clip->GetMediaType() == TK::kMediaType_Video ? clip : nullptr;
}

InterfaceRef<TK::ISequence> SequenceOf(const ItemRef& item) {
    const InterfaceRef<TK::ITrack> track = item ? item->GetTrack() : InterfaceRef<TK::ITrack>();
    return track ? track->GetSequence() : InterfaceRef<TK::ISequence>();
}

// Without a sequence or a frame rate it falls back to one tick, so the result is above zero and
// can serve as the least length of a section.
TickTime FrameOf(const ItemRef& item) {
    const InterfaceRef<TK::ISequence> sequence = SequenceOf(item);
    const TickTime frame = sequence ? sequence->GetVideoFrameRate().FrameDuration() : TickTime(0);
    return frame > TickTime(0) ? frame : TickTime(1);
}

TickTime Scaled(TickTime t, double factor) {
    // Speed 1 skips the floating-point path, which rounds to a tick and is exact only up to 2^53
    // ticks.
    if (factor == 1.0) return t;
    return TickTime(static_cast<std::int64_t>(std::llround(static_cast<double>(t.GetTicks()) * factor)));
}

// A section's edges in item time, ordered.
void ItemRange(const ItemRef& item, const TK::BestScenesSection& s, TickTime& start, TickTime& end) {
    // On a reversed clip the later media time comes first in the item, so the two edges may arrive
    // swapped.
    const TickTime a = MediaToItemTime(item, s.start), b = MediaToItemTime(item, s.end);
    start = std::min(a, b);
    end = std::max(a, b);
}

// The pointer leads into the clip's own attributes; don't keep it past a change of them.
const TK::BestScenesSection* FindSection(const TK::ClipTrackItem& clip, std::uint32_t id) {
    for (const auto& s : clip.GetAttributes().sections)
        if (s.id == id) return &s;
    return nullptr;
}

void Announce(const ItemRef& item) {
    QV::Pareway::ParewaySectionsChanged changed;
    changed.item = item;
    qorcore::messaging::BroadcastMessage(kStation_Pareway, changed);
}

bool Execute(const ItemRef& item, InterfaceRef<TK::IAction> action, const char* id, const char* nameKey) {
    const InterfaceRef<TK::ISequence> sequence = SequenceOf(item);
    if (!sequence || !action) return false;
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), std::move(action), id, qorcore::utility::Localize(nameKey)))
        return false;
    // Sent last, so receivers that read the clip find the new sections.
    Announce(item);
    return true;
}

}  // namespace

// Undoes the in point and the speed. With in point 10 s and speed 2, media time 14 s lies at item
// time 2 s; reversed with out point 20 s, it lies at 3 s. A speed of zero or less counts as 1.
TickTime MediaToItemTime(const ItemRef& item, TickTime media) {
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip) return media;
    const TK::ClipTiming& t = clip->GetTiming();
    const double factor = t.speed > 0.0 ? 1.0 / t.speed : 1.0;
    return t.reversed ? Scaled(t.outPoint - media, factor) : Scaled(media - t.inPoint, factor);
}

// Inverse of MediaToItemTime, to within the rounding of Scaled: item time 2 s at speed 2 from in
// point 10 s is media time 14 s.
TickTime ItemToMediaTime(const ItemRef& item, TickTime itemTime) {
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip) return itemTime;
    const TK::ClipTiming& t = clip->GetTiming();
    const TickTime media = Scaled(itemTime, t.speed > 0.0 ? t.speed : 1.0);
    return t.reversed ? t.outPoint - media : t.inPoint + media;
}

InterfaceRef<TrimmableSection> TrimmableSection::Create(const ItemRef& clip, std::uint32_t id) {
    return InterfaceRef<TrimmableSection>(new TrimmableSection(clip, id));
}

// False, with start and end left alone, once the clip no longer has a section of this id.
bool TrimmableSection::GetSectionsStartEnd(TickTime& start, TickTime& end) const {
    const TK::ClipTrackItem* clip = TK::AsClipObject(mClip);
    const TK::BestScenesSection* s = clip ? FindSection(*clip, mID) : nullptr;
    if (!s) return false;
    ItemRange(mClip, *s, start, end);
    return true;
}

void TrimmableSection::GetTrimmableReason(Utf16String& heading, Utf16String& text) const {
    const TK::ClipTrackItem* clip = TK::AsClipObject(mClip);
    const TK::BestScenesSection* s = clip ? FindSection(*clip, mID) : nullptr;
    heading = qorcore::utility::Localize(kSectionHeading);
    text = s ? s->reason : Utf16String();
}

bool TrimmableSection::IsSectionSelected() const {
    const TK::ClipTrackItem* clip = TK::AsClipObject(mClip);
    const TK::BestScenesSection* s = clip ? FindSection(*clip, mID) : nullptr;
    return s && s->selected;
}

bool IsItemValidToPareway(const ItemRef& item) {
    return ClipOf(item) && QV::GetClipContentType(item) == QV::ClipContentType::kMedia;
}

// Made on first use and kept; Shutdown clears its state but not the object, so the pointer stays
// good.
ParewayManager* GetParewayManagerInstance() {
    if (!gManager) gManager = std::make_unique<ParewayManager>();
    return gManager.get();
}

void ParewayManager::SetParewayMode(bool on) {
    if (mModeOn == on) return;
    mModeOn = on;
    qorcore::messaging::BroadcastMessage(kStation_Pareway, ParewayModeChanged());
}

void ParewayManager::Shutdown() {
    mModeOn = false;
    mPicked = {};
}

SectionMap ParewayManager::GetTrimmableSections(const ItemRef& item) const {
    SectionMap map;
    const TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip) return map;
    const TickTime duration = clip->GetEnd() - clip->GetStart();
    for (const auto& s : clip->GetAttributes().sections) {
        TickTime start, end;
        ItemRange(item, s, start, end);
        // Sections trimmed wholly out of the clip stay in its attributes but are not listed. On a
        // 10 s clip, 8 to 12 s is listed with its edges unclamped, 10 to 12 s is not.
        if (end > TickTime(0) && start < duration) map.emplace(s.id, TrimmableSection::Create(item, s.id));
    }
    return map;
}

namespace {

// The step that gives the clip the marks as its sections; null when nothing would change.
InterfaceRef<TK::IAction> MarkSectionsAction(const ItemRef& item, const std::vector<SectionMark>& marks) {
    TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip || !IsItemValidToPareway(item)) return {};
    const TickTime duration = clip->GetEnd() - clip->GetStart();
    TK::ClipAttributes attributes = clip->GetAttributes();
    // New ids go on from the last old one, so a TrimmableSection made for a replaced section does
    // not find a new one in its place: after ids 1 to 3 the next is 4.
    std::uint32_t next = attributes.sections.empty() ? 1 : attributes.sections.back().id + 1;
    attributes.sections.clear();
    for (const SectionMark& m : marks) {
        // Marks are cut to the clip: 8 to 12 s on a 10 s clip becomes 8 to 10 s, and one that lies
        // outside becomes empty and is skipped.
        const TickTime start = std::clamp(m.start, TickTime(0), duration), end = std::clamp(m.end, TickTime(0), duration);
        if (!(start < end)) continue;
        TK::BestScenesSection s;
        s.id = next++;
        const TickTime a = ItemToMediaTime(item, start), b = ItemToMediaTime(item, end);
        s.start = std::min(a, b);
        s.end = std::max(a, b);
        s.reason = m.reason;
        attributes.sections.push_back(std::move(s));
    }
    if (attributes == clip->GetAttributes()) return {};
    return TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes);
}

}  // namespace

bool ParewayManager::MarkSections(const ItemRef& item, const std::vector<SectionMark>& marks) {
    InterfaceRef<TK::IAction> action = MarkSectionsAction(item, marks);
    return action && Execute(item, std::move(action), "QV.Pareway.Mark", kMarkName);
}

// Collects the marks of the selected clips into one compound action. sequence works both ways:
// while it is null a clip of any sequence may come, and the first clip that yields an action sets
// it, after which clips of other sequences are passed over. marked lists the clips to announce
// once the action has run.
InterfaceRef<TK::IAction> ParewayManager::CreateMarkAction(const InterfaceRef<TK::ITrackItemSelection>& selection, bool replace,
                                                           InterfaceRef<TK::ISequence>& sequence, std::vector<ItemRef>& marked) const {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return {};
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(qorcore::utility::Localize(kMarkName));
    for (const auto& item : group->GetItemsOfMediaType(TK::kMediaType_Video)) {
        // Without replace, a clip that already shows a section is left as it is; sections trimmed
        // out of sight do not count.
        if (!replace && !GetTrimmableSections(item).empty()) continue;
        const InterfaceRef<TK::ISequence> own = SequenceOf(item);
        if (!own || (sequence && !qorcore::classref::IsSameObject(own, sequence))) continue;
        if (InterfaceRef<TK::IAction> action = MarkSectionsAction(item, QV::CAUtils::FindBestScenes(item))) {
            compound->AddAction(action);
            sequence = own;
            marked.push_back(item);
        }
    }
    // Null rather than an empty compound, so that callers do not add a step that does nothing.
    return marked.empty() ? InterfaceRef<TK::IAction>() : InterfaceRef<TK::IAction>(compound);
}

bool ParewayManager::ParewayOnSelection(const InterfaceRef<TK::ITrackItemSelection>& selection, bool replace) {
    InterfaceRef<TK::ISequence> sequence;
    std::vector<ItemRef> marked;
    const InterfaceRef<TK::IAction> action = CreateMarkAction(selection, replace, sequence, marked);
    if (!action ||
        !QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), action, "QV.Pareway.Mark", qorcore::utility::Localize(kMarkName)))
        return false;
    for (const ItemRef& item : marked) Announce(item);
    return true;
}

bool ParewayManager::ParewayOnDroppedItems(const InterfaceRef<TK::ITrackItemSelection>& selection,
                                           const InterfaceRef<TK::IAction>& step) {
    InterfaceRef<TK::ISequence> sequence;
    std::vector<ItemRef> marked;
    const InterfaceRef<TK::IAction> action = CreateMarkAction(selection, false, sequence, marked);
    const InterfaceRef<TK::IProject> project = sequence ? sequence->GetProject() : InterfaceRef<TK::IProject>();
    // Runs the marks within the step the caller passes in, so that they do not form an undo step
    // of their own.
    if (!action || !project || !project->GetUndoJournal().ExecuteWithinStep(step, action)) return false;
    for (const ItemRef& item : marked) Announce(item);
    return true;
}

// The moved edge may go as far as the nearest neighbour or the clip's edge, and must leave the
// section a frame long. With sections 1 to 3, 4 to 6 and 8 to 9 s, the middle one's start may lie
// from 3 s to a frame before 6 s, its end from a frame after 4 s to 8 s.
bool ParewayManager::GetValidRangeForSectionAdjustment(const SectionRef& section, std::uint32_t edgeType, TickTime& minimum,
                                                       TickTime& maximum) const {
    if (!section) return false;
    const ItemRef& item = section->GetClip();
    const TK::ClipTrackItem* clip = ClipOf(item);
    TickTime start, end;
    if (!clip || !section->GetSectionsStartEnd(start, end)) return false;
    const TickTime frame = FrameOf(item);
    TickTime before = TickTime(0), after = clip->GetEnd() - clip->GetStart();
    for (const auto& [id, other] : GetTrimmableSections(item)) {
        TickTime s, e;
        if (id == section->GetID() || !other->GetSectionsStartEnd(s, e)) continue;
        // A section that overlaps this one passes neither test and sets no limit.
        if (e <= start) before = std::max(before, e);
        if (s >= end) after = std::min(after, s);
    }
    if (edgeType == 0) {
        minimum = before;
        // Keeps maximum from falling below minimum when the section is shorter than a frame;
        // std::clamp in SetEdge needs that order.
        maximum = std::max(before, end - frame);
    } else {
        minimum = std::min(after, start + frame);
        maximum = after;
    }
    return true;
}

bool ParewayManager::SetEdge(const ItemRef& item, const SectionRef& section, std::uint32_t edgeType, TickTime time) {
    TK::ClipTrackItem* clip = ClipOf(item);
    TickTime minimum, maximum, start, end;
    if (!clip || !section || !qorcore::classref::IsSameObject(section->GetClip(), item) ||
        !GetValidRangeForSectionAdjustment(section, edgeType, minimum, maximum) || !section->GetSectionsStartEnd(start, end))
        return false;
    (edgeType == 0 ? start : end) = std::clamp(time, minimum, maximum);
    // Refuses a section that lies beyond the clip: with 11 to 12 s on a 10 s clip, the end would
    // be clamped to 10 s, before the start.
    if (!(start < end)) return false;
    TK::ClipAttributes attributes = clip->GetAttributes();
    for (auto& s : attributes.sections)
        if (s.id == section->GetID()) {
            const TickTime a = ItemToMediaTime(item, start), b = ItemToMediaTime(item, end);
            s.start = std::min(a, b);
            s.end = std::max(a, b);
        }
    if (attributes == clip->GetAttributes()) return false;
    return Execute(item, TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes),
                   "QV.Pareway.Adjust", kAdjustName);
}

bool ParewayManager::SetSectionStart(const ItemRef& item, const SectionRef& section, TickTime time) {
    return SetEdge(item, section, 0, time);
}
bool ParewayManager::SetSectionEnd(const ItemRef& item, const SectionRef& section, TickTime time) {
    return SetEdge(item, section, 1, time);
}

bool ParewayManager::SetSectionSelected(const ItemRef& item, const SectionRef& section, bool selected) {
    TK::ClipTrackItem* clip = ClipOf(item);
    if (!clip || !section || !FindSection(*clip, section->GetID())) return false;
    TK::ClipAttributes attributes = clip->GetAttributes();
    for (auto& s : attributes.sections)
        if (s.id == section->GetID()) s.selected = selected;
    if (attributes == clip->GetAttributes()) return true;
    const InterfaceRef<TK::ISequence> sequence = SequenceOf(item);
    // Selection is kept in the clip's attributes but changed outside the undo history.
    if (!sequence ||
        !QV::ExecuteActionWithoutUndo(InterfaceRef<TK::IExecutor>(sequence),
                                      TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), attributes)))
        return false;
    Announce(item);
    return true;
}

void ParewayManager::PickSection(const ItemRef& item, const SectionRef& section) {
    mPicked = section && qorcore::classref::IsSameObject(section->GetClip(), item) ? section : SectionRef();
}

bool ParewayManager::HasSelectedSections(const InterfaceRef<TK::ITrackItemSelection>& selection) const {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return false;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip))
        for (const auto& [id, section] : GetTrimmableSections(item))
            if (section->IsSectionSelected()) return true;
    return false;
}

// Answers 0 when the trim is done, 1 when no section is selected, 2 when it is refused or fails.
// All actions are gathered first and run at the end as one step, so an early return leaves the
// sequence as it was.
std::int32_t ParewayManager::TrimSelectedSections(const InterfaceRef<TK::IProject>& project,
                                                  const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!project || !group) return 2;
    // Each selected section, latest first, so the cuts and the closed gaps of one leave the
    // places of the earlier ones as they are.
    struct Cut {
        ItemRef item;
        TickTime start, end;
    };
    std::vector<Cut> cuts;
    InterfaceRef<TK::ISequence> sequence;
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(qorcore::utility::Localize(kTrimName));
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        TK::ClipTrackItem* clip = ClipOf(item);
        if (!clip) continue;
        const InterfaceRef<TK::ISequence> own = SequenceOf(item);
        // The one compound runs on one sequence, so a clip of another refuses the whole trim.
        if (!own || (sequence && !qorcore::classref::IsSameObject(own, sequence))) return 2;
        sequence = own;
        TK::ClipAttributes kept = clip->GetAttributes();
        const TickTime duration = clip->GetEnd() - clip->GetStart();
        bool any = false;
        for (const auto& [id, section] : GetTrimmableSections(item)) {
            TickTime s, e;
            if (!section->IsSectionSelected() || !section->GetSectionsStartEnd(s, e)) continue;
            // Item time becomes sequence time, limited to the clip: 8 to 12 s in a 10 s clip that
            // starts at 100 s is cut from 108 to 110 s.
            cuts.push_back({item, clip->GetStart() + std::max(s, TickTime(0)), clip->GetStart() + std::min(e, duration)});
            any = true;
        }
        if (!any) continue;
        std::erase_if(kept.sections, [](const TK::BestScenesSection& s) { return s.selected; });
        // Cutting changes the frames a stabilizer analysed: it goes, inside this same step.
        if (auto cancel = QV::Utilities::CreateCancelStabilizerAction(own, item)) {
            compound->AddAction(cancel);
            // kept was copied while the clip still had the stabilizer; left in, it would come back
            // when the attributes are set below.
            std::erase_if(kept.effects, [](const TK::ClipEffect& e) { return e.matchName == QV::Utilities::kStabilizerMatchName; });
        }
        // The trimmed sections leave the clip before it is cut, so no piece keeps them.
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), kept));
    }
    if (cuts.empty()) return 1;
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.start > b.start; });
    const qormediatypes::FrameRate rate = sequence->GetVideoFrameRate();
    for (const Cut& cut : cuts) {
        // Cuts fall on whole frames; a section that shrinks to nothing by this gets no cut.
        const TickTime from = rate.AlignToFrame(cut.start), to = rate.AlignToFrame(cut.end);
        if (!(from < to)) continue;
        // The track index is taken now and used later in place of the item, which the splits cut
        // up.
        const std::int32_t index = cut.item->GetTrackIndex();
        // Both splits come before the removal, at the end first and then at the start, to leave a
        // piece with exactly these edges.
        compound->AddAction(QV::SequenceActions::SplitClipAction(sequence, to, TK::kMediaType_Video, static_cast<std::uint64_t>(index), true, true));
        compound->AddAction(QV::SequenceActions::SplitClipAction(sequence, from, TK::kMediaType_Video, static_cast<std::uint64_t>(index), true, true));
        // The piece exists only after the splits have run, so it is looked up when this action's
        // turn comes.
        compound->AddAction(TK::LateAction::Create([sequence, index, from, to]() -> InterfaceRef<TK::IAction> {
            const InterfaceRef<TK::IClipTrack> track(sequence->GetTrack(TK::kMediaType_Video, index));
            const ItemRef piece = track ? track->GetItemAt(from) : ItemRef();
            if (!piece || piece->GetType() != TK::kTrackItemType_Clip || piece->GetStart() != from || piece->GetEnd() != to) return {};
            const InterfaceRef<TK::ITrackItemSelection> pieces = TK::TrackItemSelectionFactory::CreateSelection();
            pieces->AddItem(piece);
            const InterfaceRef<TK::ISequenceEditor> editor(sequence);
            return editor ? editor->CreateRemoveItemsAction(pieces, 1, TK::kMediaType_Video, true) : InterfaceRef<TK::IAction>();
        }));
    }
    if (!QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "QV.Pareway.Trim",
                           qorcore::utility::Localize(kTrimName)))
        return 2;
    // Sent once for all clips, as the cuts leave pieces that no single item stands for.
    qorcore::messaging::BroadcastMessage(kStation_Pareway, ParewaySectionsInvalidated());
    return 0;
}

}  // namespace QV::Pareway
