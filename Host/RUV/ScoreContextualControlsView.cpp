/*
 * Supplies the score's own answers for the contextual panel: which items it takes, its heading and
 * item name, the length limits and how a new length is stored. Save hands the change to TrimScore
 * rather than altering the item itself.
 */
#include "RUV/ScoreContextualControlsView.h"
#include "QV/ClipKinds.h"
#include "QV/SoundScoreUtils.h"
#include "RUV/TrimScore.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrack.h"
#include "TK/TrackItemSelection.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

namespace {
// The longest score the control composes: an hour, as long as a home movie runs.
constexpr std::int64_t kLongestSeconds = 3600;
}  // namespace

// A score item that lies on no track is refused too.
bool ScoreContextualControlsView::CanEdit(const ItemRef& item) const {
    return QV::SoundScoreUtils::IsScoreTrackItem(item) && item->GetTrack();
}

Utf16String ScoreContextualControlsView::Heading() const {
    return qorcore::utility::Localize("$$$/Libraries/RUV/ContextualControls/ScoreTitle=Score");
}

Utf16String ScoreContextualControlsView::ItemName() const {
    const qorcore::classref::InterfaceRef<TK::IClipTrackItem> clip(GetItem());
    const auto child = clip ? clip->GetChildClip() : qorcore::classref::InterfaceRef<TK::IChildClip>();
    return child ? child->GetName() : Utf16String();
}

ContextualControlsView::TickTime ScoreContextualControlsView::Shortest() const {
    return QV::SoundScoreUtils::kMinimumScoreDuration;
}
ContextualControlsView::TickTime ScoreContextualControlsView::Longest() const {
    // kLongestSeconds is 64-bit, so the product is not computed in 32 bits, where it could
    // overflow.
    return TickTime(kLongestSeconds * TickTime::kTicksPerSecond);
}

bool ScoreContextualControlsView::Save(TickTime duration) {
    auto selection = TK::TrackItemSelectionFactory::CreateSelection();
    selection->AddItem(GetItem());
    // TrimScore is given a change of length, not a length: going from 30 s to 45 s passes +15 s,
    // and to 20 s passes -10 s.
    return TrimScore(selection, 1, duration - ItemDuration(), false);
}

}  // namespace RUV
