/*
 * Defines only the video row's destructor; its behaviour is TrackView's.
 */
#include "VideoTrackView.h"

namespace Vantrel {

VideoTrackView::~VideoTrackView() = default;

}  // namespace Vantrel
