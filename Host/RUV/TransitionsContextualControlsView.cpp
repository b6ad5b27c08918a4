/*
 * Fills in what the contextual controls base asks of a panel, here for a transition: which items
 * it takes, its texts, the duration limits and the saving. The new duration goes to the model
 * through QV::SequenceActions.
 */
#include "RUV/TransitionsContextualControlsView.h"
#include "QV/SequenceTransitionActions.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITransitionTrackItem.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

namespace {
// The longest transition the control offers: far past what any cut's room holds.
constexpr std::int64_t kLongestSeconds = 30;
}  // namespace

// The track is required as well as the type, since Save reaches the sequence through it.
bool TransitionsContextualControlsView::CanEdit(const ItemRef& item) const {
    return static_cast<bool>(qorcore::classref::InterfaceRef<TK::ITransitionTrackItem>(item)) && item->GetTrack();
}

Utf16String TransitionsContextualControlsView::Heading() const {
    return qorcore::utility::Localize("$$$/Libraries/RUV/ContextualControls/TransitionTitle=Transition");
}

Utf16String TransitionsContextualControlsView::ItemName() const {
    const qorcore::classref::InterfaceRef<TK::ITransitionTrackItem> transition(GetItem());
    return transition ? transition->GetTransitionName() : Utf16String();
}

ContextualControlsView::TickTime TransitionsContextualControlsView::Shortest() const { return Frame(); }
ContextualControlsView::TickTime TransitionsContextualControlsView::Longest() const {
    return TickTime(kLongestSeconds * TickTime::kTicksPerSecond);
}

// Needs a current item, which is used unchecked. A trackless item passes a null sequence on. The
// last argument is true for any media type but audio, and any result but kEditResult_OK counts as
// failure.
bool TransitionsContextualControlsView::Save(TickTime duration) {
    const auto track = GetItem()->GetTrack();
    const auto sequence = track ? track->GetSequence() : qorcore::classref::InterfaceRef<TK::ISequence>();
    return QV::SequenceActions::SetTransitionDuration(sequence, GetItem(), duration, GetItem()->GetMediaType() != TK::kMediaType_Audio) ==
           QV::kEditResult_OK;
}

}  // namespace RUV
