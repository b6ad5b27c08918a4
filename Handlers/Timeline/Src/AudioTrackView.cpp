/*
 * Keeps the audio row's destructor out of line; everything else is inherited.
 */
#include "AudioTrackView.h"

namespace Vantrel {

AudioTrackView::~AudioTrackView() = default;

}  // namespace Vantrel
