#include "AudioTrackContentView.h"
#include "TrackView.h"

namespace Vantrel {

AudioTrackContentView::~AudioTrackContentView() = default;

bool AudioTrackContentView::ConcernsItem(const ItemRef& item) const {
    if (!item || !mRow) return false;
    return qorcore::classref::IsSameObject(item->GetTrack(), mRow->GetTrack());
}

}  // namespace Vantrel
