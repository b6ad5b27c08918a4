#include "AudioTrackContentView.h"

namespace Vantrel {

AudioTrackContentView::~AudioTrackContentView() = default;

bool AudioTrackContentView::ConcernsItem(const ItemRef&) const { return false; }

}  // namespace Vantrel
