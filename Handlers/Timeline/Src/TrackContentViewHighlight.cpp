// The guided workflow's highlight of a row: a pulsing frame around the clips the current step
// asks the user to act on.
#include <cmath>
#include "LD/LodestepManager.h"
#include "QV/ClipKinds.h"
#include "QV/SequencePointActions.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrack.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "TrackContentView.h"
#include "TrackView.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

// The frame's opacity by pulse phase.
constexpr float kPulse[12] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.7f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f};

// Throws without a workflow service, so the highlight may only be painted where that service
// exists.
std::uint32_t CurrentStep() {
    const LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager) throw qorcore::classref::NullInterfaceException();
    return manager->GetWorkflowStepID();
}

// A sequence without a selection group gives an empty list, while a null sequence throws.
TK::TrackItemList SelectedItems(const InterfaceRef<TK::ISequence>& sequence) {
    if (!sequence) throw qorcore::classref::NullInterfaceException();
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    return group ? group->GetItems() : TK::TrackItemList{};
}

// Compares times only, so two different items, say a clip and its linked partner on another row,
// match if they start and end together.
bool SameSpan(const TrackContentView::ItemRef& a, const TrackContentView::ItemRef& b) {
    return a->GetStart() == b->GetStart() && a->GetEnd() == b->GetEnd();
}

// A moving-picture clip at normal speed: what a step on video footage works on.
bool IsNormalSpeedFootage(const TrackContentView::ItemRef& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem || QV::AutoEdit::IsAutoEditMovieTrackItem(item) || QV::RichTitles::IsRichTitlesTrackItem(item)) return false;
    const auto child = clipItem->GetChildClip();
    const auto clip = child ? child->GetClip() : InterfaceRef<TK::IClip>();
    const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
    // The tolerance absorbs rounding in the stored speed: 1.00004 still counts as normal, 1.0001
    // does not.
    return clip && std::abs(clip->GetSpeed() - 1.0) < 0.00005 && master && master->HasMediaType(TK::kMediaType_Video) &&
           !master->IsStill();
}

}  // namespace

// The phase may go on counting, as the remainder wraps it: phase 18 reads entry 6, the faintest at
// 0.6.
float TrackContentView::HighlightOpacity(std::uint32_t phase) { return kPulse[phase % 12]; }

// Collects the clips of the dirty strip, drops those the current step does not ask for, and frames
// the rest at the pulse's opacity. Only the collecting depends on the dirty rectangle. Each frame
// is built from the clip's whole span and the client height, so a partial repaint puts it in the
// same place as a full one.
void TrackContentView::PaintLodestepHighlight(ZAF::DC& dc, const ZAF::Rect& client, const ZAF::Rect& dirty, const ZAF::Color& color) {
    if (!dc.IsValid() || !mRow) return;
    const TickTime t0 = TimeAtX(dirty.left);
    const TickTime t1 = TimeAtX(dirty.right);
    const InterfaceRef<TK::IClipTrack> track = RowClipTrack();
    TK::TrackItemList clips;
    for (const ItemRef& item : track->GetItems(t0, t1, false, false))
        if (item->GetType() == TK::kTrackItemType_Clip) clips.push_back(item);
    if (CurrentStep() == 1504 && clips.size() < 3) return;
    // The row's own sequence: the panel may show another than the active one.
    const InterfaceRef<TK::ISequence> sequence = mRow->GetSequence();
    const float opacity = HighlightOpacity(mHighlightPhase);
    for (const ItemRef& item : clips) {
        bool qualifies = true;
        // A step without a case of its own leaves each clip qualified; the width, title and link
        // checks further down still apply.
        switch (CurrentStep()) {
            case 1504:
                // The name is compared with the localized text, so the match follows the language
                // of the user interface.
                qualifies = GetClipName(item) == qorcore::utility::Localize("$$$/Handlers/TimelineHandler/BlackVideoStr=Black Video");
                break;
            case 1860: {
                const TK::TrackItemList selected = SelectedItems(sequence);
                if (selected.empty()) return;
                // With several items selected each clip qualifies. With one selected, a clip needs
                // the same start and end, which lets the selected clip's partner on another row
                // qualify too.
                qualifies = selected.size() > 1 || SameSpan(item, selected.front());
                break;
            }
            case 1902: qualifies = IsNormalSpeedFootage(item); break;
            case 2104: {
                const TK::TrackItemList selected = SelectedItems(sequence);
                const bool onlySelectedVideo = selected.size() == 1 && selected.front()->GetMediaType() == TK::kMediaType_Video &&
                                               SameSpan(item, selected.front());
                // A clip that starts exactly at the edit line counts. The one exception is a clip
                // with the span of a video item that is the whole selection.
                qualifies = item->GetStart() >= QV::SequenceActions::GetEditLine(sequence) && !onlySelectedVideo;
                break;
            }
            default: break;
        }
        if (!qualifies) continue;
        const std::int32_t x = XOfTime(item->GetStart());
        // An item without a real end has no column to convert to, so its frame gets a fixed right
        // edge far out.
        const std::int32_t right = item->GetEnd() >= qormediatypes::kTime_Max ? 32767 : XOfTime(item->GetEnd());
        if (right - x < 1 || IsLegacyTitle(item) || QV::RichTitles::IsRichTitlesTrackItem(item)) continue;
        ZAF::Rect frame{x, client.top, right, client.bottom};
        // Towards the linked partner's row: below a video clip, above an audio clip.
        const InterfaceRef<TK::IClipTrackItem> clipItem(item);
        // The links are looked up only if the item reports some and there is a sequence; otherwise
        // the group is null and the clip counts as unlinked.
        const InterfaceRef<TK::ITrackItemGroup> partners(
            clipItem && clipItem->HasLinks() && sequence ? sequence->GetLinkedItems(item, false) : InterfaceRef<TK::ITrackItemSelection>());
        const bool linked = partners && partners->GetItemCount() > 0;
        if (item->GetMediaType() == TK::kMediaType_Audio) {
            // Unlinked audio gets no frame at all, whereas unlinked video gets one of plain row
            // height. With a client from 0 to 40, linked video is framed down to 50 and linked
            // audio from -10.
            if (!linked) continue;
            frame.top -= 10;
        } else if (linked) {
            frame.bottom += 10;
        }
        dc.FrameRect(frame, color, 5, opacity);
    }
}

}  // namespace Vantrel
